/*
 * Carries advertising events from whichever thread raises them to the listeners. The emit methods
 * wrap each event in a closure and post it; deliverEvents later runs the closures, which call the
 * listeners on its own thread. The mutex guards the queue alone, so listeners must be added and
 * removed on the delivering thread.
 */
#include "engine/services/AdNetwork.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {
AdNetwork*& current() {
    static AdNetwork* network = nullptr;
    return network;
}
}  // namespace

AdNetwork* adNetwork() { return current(); }
AdNetwork* setAdNetwork(AdNetwork* network) { return std::exchange(current(), network); }

AdNetwork::ListenerId AdNetwork::addListener(AdListener listener) {
    listeners_.emplace_back(nextId_, std::move(listener));
    return nextId_++;
}

void AdNetwork::removeListener(ListenerId id) {
    // An id that is unknown or already removed changes nothing.
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void AdNetwork::post(std::function<void()> event) {
    std::lock_guard lock(queueMutex_);
    queue_.push_back(std::move(event));
}

void AdNetwork::deliverEvents() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(queueMutex_);
        // Taking the whole queue frees the lock before any handler runs. A handler can therefore
        // cause another post without deadlocking, and that event waits for the next call.
        due.swap(queue_);
    }
    for (auto& event : due) event();
}

template <class Call>
void AdNetwork::toListeners(Call call) {
    // A handler may add or remove listeners: walk a copy, and skip the ones removed meanwhile.
    const auto snapshot = listeners_;
    // A listener added by a handler isn't in the copy, so it first hears the next event.
    for (const auto& [id, listener] : snapshot) {
        const bool stillThere = std::any_of(listeners_.begin(), listeners_.end(), [id = id](const auto& e) { return e.first == id; });
        if (stillThere) call(listener);
    }
}

void AdNetwork::emitError(const std::string& placement, const std::string& reason) {
    // The strings are captured by value because the caller's may be gone by delivery.
    post([this, placement, reason] {
        toListeners([&](const AdListener& l) { if (l.onError) l.onError(placement, reason); });
    });
}

void AdNetwork::emitRewardedVideoLoaded(const std::string& placement) {
    post([this, placement] {
        toListeners([&](const AdListener& l) { if (l.onRewardedVideoLoaded) l.onRewardedVideoLoaded(placement); });
    });
}

void AdNetwork::emitRewardedVideoClosed(const std::string& placement, bool rewarded) {
    post([this, placement, rewarded] {
        toListeners([&](const AdListener& l) { if (l.onRewardedVideoClosed) l.onRewardedVideoClosed(placement, rewarded); });
    });
}

void AdNetwork::emitInterstitialLoaded(const std::string& placement) {
    post([this, placement] {
        toListeners([&](const AdListener& l) { if (l.onInterstitialLoaded) l.onInterstitialLoaded(placement); });
    });
}

}  // namespace engine
