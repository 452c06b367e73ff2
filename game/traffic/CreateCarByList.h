#pragma once
// The traffic already on the streets when a city opens: one car at every fifth traffic point among
// this object's children (the first, the sixth, ...).
#include <vector>

#include "engine/core/Component.h"
#include "game/traffic/TrafficSpawn.h"

class CreateCarByList : public engine::Component {
public:
    static constexpr int kEveryNth = 5;

    traffic::CarTemplates CarTraffic;
    std::vector<engine::Ref<engine::SceneObject>> CreateCar;
    std::vector<engine::Ref<engine::SceneObject>> ListCreateCar;

    void onStart() override;
};
