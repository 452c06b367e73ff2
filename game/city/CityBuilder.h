#pragma once
// Turns a city's plan into scene objects under the root "City":
//   "City/Surfaces/<material>"  every surface one stands on, tagged "Ground", with a mesh collider
//   "City/Blocks/Block <n>"     building blocks and parks, switched off far from the camera
//   "City/Bridges", "City/Underpass", "City/Water", "City/Road Markings"
//   "City/Jump Ramps/Ramp <n>"  tagged "Ground", with a "Take-off" trigger tagged "ScoreJump"
//   "City/Coins/Coin <n>"       tagged "Coin", "City/Coin Zones/Coin Zone <n>"
//   "City/SpawnPoint"           on a lane, facing along it
//   "City/Traffic Points/Traffic Point <n>"  tagged "Target", in driving order along each lane
#include <cstdint>

#include "engine/core/Scene.h"
#include "game/city/CityStyle.h"

engine::SceneObject& buildCity(engine::Scene& scene, const CityStyle& style, std::uint32_t seed);
