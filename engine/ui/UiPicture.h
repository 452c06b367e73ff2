#pragma once
// An RGBA picture for image widgets: loaded from a file or bytes (PNG, JPEG, ...) or handed over as
// pixels by code (downloaded pictures, animation frames, which replace the pixels in place).
// Authored image widgets name pictures of assets/pictures/<Name>.png through the resource store.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UiTextureSource.h"

namespace engine {

class UiPicture : public UiTextureSource {
public:
    UiPicture(int width, int height, std::vector<std::uint8_t> rgba);

    // Throws ContentError naming the source when the bytes are not a picture.
    static std::shared_ptr<UiPicture> decode(const std::vector<std::uint8_t>& bytes, const std::string& source);
    // Makes authored picture names loadable from pictures/<Name>.png of the installed catalog's asset
    // files; failures are logged.
    static void installLoader();

    void replacePixels(int width, int height, std::vector<std::uint8_t> rgba);

    int width() const override { return width_; }
    int height() const override { return height_; }
    int channels() const override { return 4; }
    const std::uint8_t* pixels() const override { return rgba_.data(); }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
};

}  // namespace engine
