#pragma once
// The track's best lap driven by a see-through copy of its car: no collider and no physics, so it
// changes nothing in the race. It starts its lap whenever the player starts one, shows its pose
// interpolated between the recorded samples, and leaves the track when its lap is over. At each
// waypoint the HUD shows the player's gap to it, "+0.42" behind or "-0.18" ahead.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/race/GhostBody.h"
#include "game/race/GhostLap.h"

class GhostLapRecorder;

class GhostCar : public engine::Component {
public:
    static constexpr const char* kGapTemplate = "Ghost Gap";
    static constexpr const char* kHudObject = "Race HUD";

    engine::Ref<GhostLapRecorder> recorder;
    std::string gapText;  // the last gap shown, empty before the first waypoint

    // The body, while the race has a ghost.
    engine::SceneObject* body() const { return body_.root; }

    void onStart() override;
    void onLateUpdate() override;

    // "+0.42" when the player is behind the ghost by 0.42 s, "-0.18" when ahead.
    static std::string gapLabel(float seconds);

private:
    void build();
    void showGaps(const std::vector<float>& splits);

    std::optional<GhostLap> lap_;
    GhostBody body_;
    engine::Ref<engine::Text> gap_;
    engine::Ref<engine::SceneObject> gapPanel_;
    bool built_ = false;
    int lapsSeen_ = 0;
    std::size_t splitsShown_ = 0;
};
