#pragma once
// How web requests are made: which certificates are trusted, how long to wait, how much to accept.
#include <cstddef>
#include <string>

namespace engine {

struct WebSettings {
    // A PEM bundle of trusted certificate authorities; empty trusts the system's store.
    std::string caBundle;
    long connectTimeoutMs = 8000;
    long totalTimeoutMs = 15000;
    // A response body longer than this fails the request.
    std::size_t maxBytes = 64 * 1024;
    long maxRedirects = 3;
};

// The limits the game uses for its two kinds of download.
constexpr std::size_t kTextResponseLimit = 64 * 1024;
constexpr std::size_t kPictureResponseLimit = 8 * 1024 * 1024;

}  // namespace engine
