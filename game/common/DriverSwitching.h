#pragma once
// The free-drive driver switching (own car, walking, a taken-over city car). A player car's camera
// rig and its on-screen controls hand themselves over to it when they are created in a free-drive
// scene; the look-back button reaches it through LookBackControl.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

class DriverSwitching {
public:
    virtual ~DriverSwitching() = default;

    // The own car's camera rig: `rig` is the rig's object, `chaseCamera` its first child (may be null).
    // The switching decides when the rig is shown; the rig deactivates itself after the hand-over.
    virtual void adoptCarCameraRig(engine::SceneObject& rig, engine::SceneObject* chaseCamera) = 0;
    // The own car's on-screen driving controls.
    virtual void adoptDrivingControls(engine::SceneObject& controls) = 0;

    // The scene's driver switching, or nullptr.
    static DriverSwitching* find(const engine::Scene& scene);
};
