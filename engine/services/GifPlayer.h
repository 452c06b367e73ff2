#pragma once
// Downloads an animated GIF from an address and plays it on an image widget, frame by frame with the
// GIF's own timing, looping, on unscaled time (it keeps playing while the game is paused). A download
// or decode failure is logged ("error " and why) and the image keeps what it showed.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/net/WebSettings.h"
#include "engine/services/GifDecoder.h"
#include "engine/ui/Image.h"

namespace engine {

class GifPlayer : public Component {
public:
    Ref<Image> image;
    std::string url;
    bool playOnStart = false;
    // A PEM bundle to trust instead of the system's (empty: the system's).
    std::string caBundle;

    void onStart() override;
    void onUpdate() override;

    void Play(const std::string& address);
    bool isPlaying() const { return !frames_.empty(); }
    std::size_t frameIndex() const { return current_; }
    std::size_t frameCount() const { return frames_.size(); }

private:
    Routine download(std::string address);
    void showFrame(std::size_t index);

    std::vector<GifFrame> frames_;
    std::size_t current_ = 0;
    float elapsed_ = 0;
};

}  // namespace engine
