/*
 * Holds pixels as four bytes each and gets them from encoded bytes, from named asset files or
 * directly from code. All three ways run the constructor's size check, so the dimensions and the
 * buffer agree.
 */
#include "engine/ui/UiPicture.h"

#include <stb_image.h>

#include "engine/content/AssetCatalog.h"
#include "engine/core/ContentError.h"
#include "engine/core/Log.h"
#include "engine/core/ResourceStore.h"

namespace engine {

UiPicture::UiPicture(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), rgba_(std::move(rgba)) {
    // A picture of 2 x 2 needs exactly 16 bytes. The cast makes the product size_t, so large
    // dimensions do not overflow int in the comparison.
    if (width_ <= 0 || height_ <= 0 || rgba_.size() != static_cast<std::size_t>(width_) * height_ * 4)
        throw ContentError("a picture of " + std::to_string(width_) + " x " + std::to_string(height_) +
                           " needs " + std::to_string(std::max(width_ * height_ * 4, 0)) + " bytes of RGBA");
}

std::shared_ptr<UiPicture> UiPicture::decode(const std::vector<std::uint8_t>& bytes, const std::string& source) {
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds; channels receives the file's own count
    // and is not used.
    stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!data) throw ContentError(source + ": not a picture (" + stbi_failure_reason() + ")");
    // Copied because the decoder's buffer has to be released with stbi_image_free.
    std::vector<std::uint8_t> rgba(data, data + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(data);
    return std::make_shared<UiPicture>(w, h, std::move(rgba));
}

// The catalog is looked up at each load, not at installation, so it may be installed later.
// Without one the loader returns null and logs nothing; a missing or undecodable file is logged
// and also gives null.
void UiPicture::installLoader() {
    resources().setLoader<UiPicture>([](const std::string& name) -> std::shared_ptr<UiPicture> {
        const AssetCatalog* catalog = assetCatalog();
        if (!catalog) return nullptr;
        const std::string asset = "pictures/" + name + ".png";
        try {
            const std::optional<std::string> bytes = catalog->files().read(asset);
            if (!bytes) throw ContentError(catalog->files().describe(asset) + ": cannot open the picture");
            return decode(std::vector<std::uint8_t>(bytes->begin(), bytes->end()), catalog->files().describe(asset));
        } catch (const ContentError& e) {
            log::error(e.what());
            return nullptr;
        }
    });
}

void UiPicture::replacePixels(int width, int height, std::vector<std::uint8_t> rgba) {
    // The temporary runs the constructor's check before any member changes, so a wrong buffer size
    // throws and leaves the old picture whole.
    UiPicture checked(width, height, std::move(rgba));
    width_ = checked.width_;
    height_ = checked.height_;
    rgba_ = std::move(checked.rgba_);
    // Called last, when size and pixels already match.
    pixelsChanged();
}

}  // namespace engine
