#pragma once
// Pictures of a scene on demand (the scenario command "screenshot FILE"): drawn with the window's
// render service when there is one, otherwise with an offscreen 1280x720 display made on first use
// and kept for the rest of the run. The process-wide overlay passes are drawn too.
#include <filesystem>

namespace engine {

class Scene;

// False (after logging why) when no picture could be drawn or written.
bool captureScene(Scene& scene, const std::filesystem::path& png);

}  // namespace engine
