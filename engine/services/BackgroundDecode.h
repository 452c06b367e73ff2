#pragma once
// Decodes downloaded pictures off the main thread, so a large picture never holds up a frame:
//   auto decoding = decodeInBackground([bytes] { return decodePicture(bytes); });
//   co_await untilReady(decoding);
//   auto picture = decoding.get();   // rethrows the decoder's PictureError
#include <chrono>
#include <future>
#include <utility>

#include "engine/core/Routine.h"

namespace engine {

template <class Decode>
auto decodeInBackground(Decode decode) {
    return std::async(std::launch::async, std::move(decode));
}

template <class T>
WaitAwaiter untilReady(const std::future<T>& result) {
    return until([&result] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
}

}  // namespace engine
