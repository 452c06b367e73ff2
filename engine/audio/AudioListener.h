#pragma once
// The ears of the scene: 3D sounds are placed relative to this object. The game puts one on the camera
// tagged "MainCamera"; while several are enabled, the first enabled one hears.
#include "engine/audio/MotionTracker.h"
#include "engine/audio/SpatialAudio.h"
#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
public:
    ListenerPose pose() const;
    // Called by the scene's audio once per frame.
    void followMotion(float deltaTime);

    void onEnable() override;
    void onDisable() override;

private:
    MotionTracker motion_;
};

}  // namespace engine
