#pragma once
// The traffic tick around the player, every 7 s: deletes the traffic cars farther than 275 from the
// spawn centre (this object's parent), then lets each traffic point strictly between 170 and 270
// from it spawn a car, by a coin toss, while the scene's car limit allows and the point is free.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class ColiderCreateCar : public engine::Component {
public:
    static constexpr float kCullDistance = 275;
    static constexpr float kSpawnNear = 170;
    static constexpr float kSpawnFar = 270;
    static constexpr float kTickSeconds = 7;

    int MaxCarCreated = 2;
    std::vector<engine::Ref<engine::SceneObject>> TedadListCars;
    std::vector<engine::Ref<engine::SceneObject>> TedadListTarget;

    void CreateCarByTime();

    void onStart() override;

private:
    engine::Vector3 centre() const;
    void cullFarCars(engine::Vector3 centre);
    void spawnInRing(engine::Vector3 centre);
};
