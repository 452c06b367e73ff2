#pragma once
// The advertising network as the game sees it: configure with an application id; prepare, test and
// show rewarded videos and interstitials by placement id; banners by placement id with load, show and
// hide; and events for loaded, closed and error. A provider may report from any thread: events are
// queued and handed to the listeners on the main thread, by deliverEvents() once per frame.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

struct AdListener {
    std::function<void(const std::string& placement, const std::string& reason)> onError;
    std::function<void(const std::string& placement)> onRewardedVideoLoaded;
    std::function<void(const std::string& placement, bool rewarded)> onRewardedVideoClosed;
    std::function<void(const std::string& placement)> onInterstitialLoaded;
};

class AdBanner {
public:
    virtual ~AdBanner() = default;
    virtual void onLoaded(std::function<void()> handler) = 0;
    virtual void load() = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual bool isShowing() const = 0;
};

enum class BannerType { Standard = 0 };
enum class BannerPosition { Top = 0 };

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void configure(const std::string& applicationId) = 0;
    virtual void prepareRewardedVideo(const std::string& placement) = 0;
    virtual void prepareInterstitial(const std::string& placement) = 0;
    virtual bool isLoaded(const std::string& placement) const = 0;
    virtual void show(const std::string& placement) = 0;
    virtual std::shared_ptr<AdBanner> createBanner(const std::string& placement, BannerType type, BannerPosition position) = 0;
    // The banner made earlier for this placement, if any.
    virtual std::shared_ptr<AdBanner> findBanner(const std::string& placement) const = 0;

    using ListenerId = int;
    ListenerId addListener(AdListener listener);
    void removeListener(ListenerId id);

    // Hands the queued events to the listeners; call on the main thread.
    void deliverEvents();

protected:
    // Queue an event for the main thread; safe from any thread.
    void post(std::function<void()> event);
    void emitError(const std::string& placement, const std::string& reason);
    void emitRewardedVideoLoaded(const std::string& placement);
    void emitRewardedVideoClosed(const std::string& placement, bool rewarded);
    void emitInterstitialLoaded(const std::string& placement);

private:
    template <class Call>
    void toListeners(Call call);

    std::vector<std::pair<ListenerId, AdListener>> listeners_;
    ListenerId nextId_ = 1;
    std::mutex queueMutex_;
    std::vector<std::function<void()>> queue_;
};

// The process's advertising network; nullptr when the game has none.
AdNetwork* adNetwork();
// Returns the previous one. The caller keeps ownership.
AdNetwork* setAdNetwork(AdNetwork* network);

}  // namespace engine
