#pragma once
// Pictures of a scene on demand (the scenario command "screenshot FILE"): drawn with the window's
// render service when there is one, otherwise with an offscreen display of the asked size (1280x720
// unless told otherwise), kept until a picture of another size is asked for. The process-wide overlay passes are drawn too.
#include <filesystem>

namespace engine {

class Scene;

// False (after logging why) when no picture could be drawn or written.
bool captureScene(Scene& scene, const std::filesystem::path& png, int width = 1280, int height = 720);

}  // namespace engine
