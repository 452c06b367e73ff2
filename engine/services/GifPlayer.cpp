/*
 * Downloads a GIF, decodes it on another thread and steps through its frames on the image. Play
 * starts the download routine, which waits without blocking for the response and then for the
 * decoder. onUpdate advances whatever frames_ holds, and a new animation replaces the old one only
 * after decoding has succeeded.
 */
#include "engine/services/GifPlayer.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/net/WebRequest.h"
#include "engine/services/BackgroundDecode.h"

namespace engine {

LANEWAY_COMPONENT(GifPlayer) {
    t.field("image", &GifPlayer::image);
    t.field("url", &GifPlayer::url);
    t.field("playOnStart", &GifPlayer::playOnStart);
    t.field("caBundle", &GifPlayer::caBundle);
    t.operation("Play", &GifPlayer::Play);
}

void GifPlayer::onStart() {
    if (playOnStart && !url.empty()) Play(url);
}

void GifPlayer::Play(const std::string& address) {
    url = address;
    startRoutine(download(address));
}

// The address is taken by value because the routine outlives the call that started it.
Routine GifPlayer::download(std::string address) {
    WebSettings settings;
    settings.caBundle = caBundle;
    settings.maxBytes = kPictureResponseLimit;
    const auto request = WebRequest::get(address, settings);
    co_await untilDone(*request);
    if (!request->succeeded()) {
        log::error("error " + request->error());
        co_return;
    }
    // The task owns a copy of the bytes, so it doesn't depend on the request.
    auto decoding = decodeInBackground([bytes = request->body()] { return decodeGif(bytes); });
    co_await untilReady(decoding);
    try {
        // If get throws, the assignment doesn't happen and the previous animation goes on playing.
        frames_ = decoding.get();
    } catch (const PictureError& e) {
        log::error("error " + address + ": " + e.what());
        co_return;
    }
    elapsed_ = 0;
    // Index 0 exists because decodeGif throws rather than return no frames.
    showFrame(0);
}

void GifPlayer::onUpdate() {
    if (frames_.size() < 2) return;
    elapsed_ += time().unscaledDeltaTime();
    // A long frame hitch skips frames rather than replaying them all at once.
    for (int guard = 0; elapsed_ >= frames_[current_].seconds && guard < static_cast<int>(frames_.size()); ++guard) {
        // The remainder carries over: 0.13 s against a 0.1 s frame leaves 0.03 s for the next.
        elapsed_ -= frames_[current_].seconds;
        showFrame((current_ + 1) % frames_.size());
    }
}

void GifPlayer::showFrame(std::size_t index) {
    current_ = index;
    if (image) image->setPicture(frames_[index].picture);
}

}  // namespace engine
