#pragma once
// Tells the player that the place they asked for is not in this build yet, and takes away the
// loading overlays that the launch had already put up.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class ComingSoonDialog : public engine::Component {
public:
    engine::Ref<engine::SceneObject> window;
    engine::Ref<engine::Text> message;
    std::vector<engine::Ref<engine::SceneObject>> overlays;  // hidden when the dialog opens

    void Show(const std::string& sceneName);
    void Close();
};
