#pragma once
// Which OpenGL the displays ask for: desktop OpenGL 3.3 core, or OpenGL ES 3.0 as phones have it.
// The renderer and the user interface run unchanged on either; the shaders are written in the
// subset both accept and get their version line (and ES precisions) from ShaderProgram.
namespace engine {

enum class GraphicsApi { DesktopGL33, GLES30 };

// The API displays open with when none is named: ES on Android, else desktop OpenGL unless the app
// was started with --gles.
GraphicsApi defaultGraphicsApi();
void setDefaultGraphicsApi(GraphicsApi api);

const char* graphicsApiName(GraphicsApi api);

}  // namespace engine
