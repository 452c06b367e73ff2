#pragma once
// The signed angle, in degrees about the world up axis, that turns direction a into direction b:
// positive clockwise seen from above; 0 for a zero-length vector; a zero turn counts as positive.
#include "engine/math/Vector3.h"

float signedAngleAboutUp(engine::Vector3 a, engine::Vector3 b);
