#pragma once
// Which layers collide with which: one symmetric table for the whole run, every pair on by default.
// The table decides whether two colliders touch (contacts and triggers) when they first meet;
// pairs already touching keep going until they separate.
#include "engine/core/Layers.h"

namespace engine {

bool layersCollide(int a, int b);
void setLayersCollide(int a, int b, bool collide);
// Every layer that `layer` collides with.
LayerMask collisionMaskOf(int layer);
// Back to every pair colliding.
void resetCollisionMatrix();

}  // namespace engine
