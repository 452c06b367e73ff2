#pragma once
// The kinds of shared resource that design data names. Their definitions belong to the render and
// audio modules; the design data only keeps the names and looks them up when used.
#include "engine/content/ObjectTemplate.h"
#include "engine/core/ResourceStore.h"

namespace engine {
class Material;
class Texture;
class AudioClip;
}  // namespace engine
