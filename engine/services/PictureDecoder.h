#pragma once
// Decodes a downloaded PNG or JPEG into an RGBA picture for image widgets.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/services/PictureLimits.h"
#include "engine/ui/UiPicture.h"

namespace engine {

// Throws PictureError when the bytes are not a PNG or JPEG, are damaged, or exceed the limits.
std::shared_ptr<UiPicture> decodePicture(const std::vector<std::uint8_t>& bytes, const PictureLimits& limits = {});

}  // namespace engine
