/*
 * Creates a car from a randomly chosen template at a traffic point, makes that point its driver's
 * target and then turns it toward the next point. The turn comes last because it replaces the
 * rotation given at creation, which stays when there is no single next point.
 */
#include "game/traffic/TrafficSpawn.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/traffic/AI_CarMove.h"
#include "game/traffic/TargetSystemTraffic.h"

namespace traffic {
namespace {

// The first turn every spawned car gets: 135 degrees plus the y component of the point's rotation.
engine::Quaternion firstRotation(const engine::SceneObject& point) {
    // This y is a quaternion component between -1 and 1, not an angle: a point turned 90 degrees
    // about the vertical has 0.707 and gives 135.7 degrees.
    return engine::Quaternion::angleAxis(135 + point.transform().rotation().y, engine::Vector3::up());
}

void faceNextPoint(engine::SceneObject& car, const engine::SceneObject& point) {
    const auto* route = point.getComponent<TargetSystemTraffic>();
    if (!route || route->IsDubleTarget || !route->Target1) return;
    engine::Vector3 ahead = route->Target1->transform().position() - car.transform().position();
    ahead.y = 0;  // upright on the road, whatever the points' heights
    // A next point straight above or below leaves no direction to face, so the first rotation
    // stays.
    if (ahead.sqrLength() > 0) car.transform().setRotation(engine::Quaternion::lookRotation(ahead));
}

}  // namespace

engine::SceneObject* spawnTrafficCar(engine::Scene& scene, const CarTemplates& templates, engine::SceneObject& point) {
    if (templates.empty()) return nullptr;
    const auto& chosen = templates[scene.engine().random().range(0, static_cast<int>(templates.size()))];
    auto carTemplate = chosen.get();
    if (!carTemplate) return nullptr;
    engine::SceneObject& car = carTemplate->instantiate(scene, point.transform().position(), firstRotation(point));
    if (auto* driver = car.getComponent<AI_CarMove>()) driver->target = &point;
    faceNextPoint(car, point);
    return &car;
}

}  // namespace traffic
