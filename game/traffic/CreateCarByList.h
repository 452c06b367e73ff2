#pragma once
// The traffic already on the streets when a city opens: one car at every fifth traffic point among
// this object's children (the first, the sixth, ...). The cars appear in the first frame, once the
// player's car stands in the city, and never on top of it or of the walking character: points
// closer than kPlayerClearance to either are skipped. Nor beyond the traffic tick's cull distance
// from the player: such cars would vanish in view at the first tick.
#include <vector>

#include "engine/core/Component.h"
#include "game/traffic/TrafficSpawn.h"

class CreateCarByList : public engine::Component {
public:
    static constexpr int kEveryNth = 5;
    static constexpr float kPlayerClearance = 30;

    traffic::CarTemplates CarTraffic;
    std::vector<engine::Ref<engine::SceneObject>> CreateCar;
    std::vector<engine::Ref<engine::SceneObject>> ListCreateCar;

    void onStart() override;
    void onUpdate() override;

private:
    // False when the point is too near the player or, with a player in the scene, too far from it.
    bool keepsItsDistance(const engine::SceneObject& point, const std::vector<engine::SceneObject*>& players) const;
    bool populated_ = false;
};
