#pragma once
// Which layers collide with which: one symmetric table for the whole run. It starts from the
// installed content (the pairs that layers.json says never collide; every other pair collides)
// and code may change it. The table decides whether two colliders touch (contacts and triggers)
// when they first meet; pairs already touching keep going until they separate.
#include "engine/core/Layers.h"

namespace engine {

bool layersCollide(int a, int b);
void setLayersCollide(int a, int b, bool collide);
// Every layer that `layer` collides with.
LayerMask collisionMaskOf(int layer);
// Back to the table of the installed content, dropping changes made by code.
void resetCollisionMatrix();

}  // namespace engine
