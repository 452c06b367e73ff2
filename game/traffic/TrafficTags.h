#pragma once
// The tags and names that tie the traffic together: traffic cars, traffic points, the rear trigger
// of every traffic car, the player's car and the walking character.
#include <string_view>

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

namespace traffic {

inline constexpr std::string_view kTrafficCarTag = "CarTraffic";
inline constexpr std::string_view kTrafficPointTag = "Target";
inline constexpr std::string_view kRearTriggerTag = "BackTriggerSensor";
inline constexpr std::string_view kPlayerCarTag = "Player";
inline constexpr std::string_view kWalkerTag = "PlayerCharacter";

// The object a contact stands for: the collider's own object when it carries the tag, else, for a
// solid collider of a body (a car whose collider sits on a child), the body's object when that
// carries it. A body's trigger volumes never stand for the body.
engine::SceneObject* taggedObject(engine::Collider& collider, std::string_view tag);

}  // namespace traffic
