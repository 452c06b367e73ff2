#pragma once
// Starts a play scene by name at the end of the frame. A scene the game does not ship yet is not
// loaded: the scene's ComingSoonDialog says so instead, and the menu stays usable.
#include <string>

namespace engine {
class Component;
}

namespace menu {

void launchPlayScene(engine::Component& caller, const std::string& sceneName);

}  // namespace menu
