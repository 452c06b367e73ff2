#pragma once
// The replay of the race so far, from the finish dialog's "Replay": every car's recording played
// back on solid copies of the cars, the race itself standing still meanwhile (see ReplayStage), so
// places, prize and stored records stay as they were. The chase view follows the player's car; the
// camera button switches to the trackside posts and back. Pause holds the picture, 2x doubles the
// pace; the replay advances on real time, since race time stands still. Results goes back to the
// finish dialog, Home to the start scene.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/race/GhostBody.h"
#include "game/race/ReplayCameras.h"
#include "game/race/ReplayStage.h"

class ReplayRecorder;
class Vel_SceneManager;

enum class ReplayView { Chase, Trackside };

class ReplayPlayer : public engine::Component {
public:

    engine::Ref<engine::SceneObject> controls;  // the replay's panel, shown while it plays
    engine::Ref<engine::Text> clockText;        // "0:12.3 / 1:03.4"
    engine::Ref<engine::Text> pauseLabel;       // "PAUSE" or "PLAY"
    engine::Ref<engine::Text> speedLabel;       // what the speed button changes to: "2X" or "1X"
    engine::Ref<engine::Text> viewLabel;        // the view the camera button changes to
    bool playing = false;
    bool paused = false;
    float speed = 1;
    float replayTime = 0;  // seconds from the start signal
    ReplayView view = ReplayView::Chase;

    void Replay();
    void TogglePause();
    void ToggleSpeed();
    void SwitchView();
    void Results();
    void Home();

    float length() const;
    // Which trackside post the view uses now (-1 in the chase view).
    int tracksidePost() const;

    void onUpdate() override;
    void onLateUpdate() override;
    void onDestroy() override;

private:
    Vel_SceneManager* manager();
    void buildCars();
    void show();
    void showLabels();

    engine::Ref<ReplayRecorder> recorder_;
    std::vector<GhostBody> bodies_;
    std::vector<engine::SceneObject*> racingCars_;
    std::optional<ReplayCameras> cameras_;
    engine::Ref<engine::Camera> camera_;
    ReplayStage stage_;
};
