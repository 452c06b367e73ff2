#pragma once
// The keyboard's way in and out of the car: the key gets in while the enter button shows, and gets
// out while the player drives.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CameraSwitchController;

class DriverSwitchKey : public engine::Component {
public:
    std::string key = "F";
    engine::Ref<CameraSwitchController> switching;

    void onUpdate() override;
};
