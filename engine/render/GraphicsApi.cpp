/*
 * Holds one graphics API choice for the whole process, in a static that starts at the platform's
 * default and that the setter overwrites through a reference.
 */
#include "engine/render/GraphicsApi.h"

namespace engine {

namespace {
GraphicsApi& chosenApi() {
#if defined(__ANDROID__)
    static GraphicsApi api = GraphicsApi::GLES30;  // phones have no desktop OpenGL
#else
    static GraphicsApi api = GraphicsApi::DesktopGL33;
#endif
    return api;
}
}  // namespace

GraphicsApi defaultGraphicsApi() { return chosenApi(); }

void setDefaultGraphicsApi(GraphicsApi api) { chosenApi() = api; }

const char* graphicsApiName(GraphicsApi api) {
    return api == GraphicsApi::GLES30 ? "OpenGL ES 3.0" : "OpenGL 3.3 core";
}

}  // namespace engine
