#pragma once
// What the two sensors of a traffic car do to it: stop it dead and hold it, and let it go once
// neither sensor holds anything.
namespace engine {
class SceneObject;
}

namespace traffic {

void stopAndHold(engine::SceneObject& car);
// Clears the hold when neither the front sensor nor the pedestrian sensor of the car reports anything.
void releaseWhenClear(engine::SceneObject& car, bool frontSensorBusy, bool pedestrianSensorBusy);

}  // namespace traffic
