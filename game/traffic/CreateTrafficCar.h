#pragma once
// The older traffic spawner: once, when created, a car at about a third of its child points, from
// five templates of the simple driver, each sent to its point's next point.
#include <vector>

#include "engine/content/ObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/ResourceStore.h"

class CreateTrafficCar : public engine::Component {
public:
    engine::Resource<engine::ObjectTemplate> Car1, Car2, Car3, Car4, Car5;
    std::vector<engine::Ref<engine::SceneObject>> CreateCar;

    void onCreate() override;

private:
    void createAt(engine::SceneObject& point);
};
