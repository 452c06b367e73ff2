#include "engine/render/GraphicsApi.h"

namespace engine {

namespace {
GraphicsApi& chosenApi() {
    static GraphicsApi api = GraphicsApi::DesktopGL33;
    return api;
}
}  // namespace

GraphicsApi defaultGraphicsApi() { return chosenApi(); }

void setDefaultGraphicsApi(GraphicsApi api) { chosenApi() = api; }

const char* graphicsApiName(GraphicsApi api) {
    return api == GraphicsApi::GLES30 ? "OpenGL ES 3.0" : "OpenGL 3.3 core";
}

}  // namespace engine
