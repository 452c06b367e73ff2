#include "engine/audio/GlobalAudioPause.h"

#include <atomic>

namespace engine {

namespace {
// Read by the device thread, written by the game thread.
std::atomic<bool> paused{false};
}  // namespace

void setGlobalAudioPause(bool value) { paused.store(value, std::memory_order_relaxed); }
bool globalAudioPause() { return paused.load(std::memory_order_relaxed); }

}  // namespace engine
