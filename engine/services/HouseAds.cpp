/*
 * Keeps a record per placement of its kind and whether an ad is ready. prepare() queues a timed
 * completion through later(); beginFrame() counts it down and posts it, and the completion marks
 * the placement loaded and emits the event. show() spends that loaded state on a panel made from a
 * template, and when the panel reports back, closed() prepares the placement again. Banners use
 * the same timer but keep their own loaded flag and scene object.
 */
#include "engine/services/HouseAds.h"

#include "engine/content/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/SceneObject.h"
#include "engine/services/HouseAdPanel.h"

namespace engine {
namespace {
constexpr const char* kBannerTemplate = "House Banner";
constexpr const char* kInterstitialTemplate = "House Interstitial";
constexpr const char* kRewardedVideoTemplate = "House Rewarded Video";
}  // namespace

class HouseAds::Banner : public AdBanner {
public:
    Banner(HouseAds& owner, std::string placement) : owner_(owner), placement_(std::move(placement)) {}

    void onLoaded(std::function<void()> handler) override { handler_ = std::move(handler); }
    void load() override {
        owner_.later([this] {
            loaded_ = true;
            if (handler_) handler_();
        });
    }
    void show() override {
        // A show before the load completes is dropped, not remembered, so the caller has to show
        // again after onLoaded.
        if (!loaded_) return;
        if (!shown_) {
            // Made on the first show, then only switched on and off. If the template is missing,
            // shown_ stays empty and a later show() tries again.
            SceneObject* made = owner_.instantiate(kBannerTemplate, placement_);
            if (!made) return;
            shown_ = Ref<SceneObject>(*made);
        }
        shown_->setActive(true);
    }
    void hide() override {
        if (shown_) shown_->setActive(false);
    }
    bool isShowing() const override { return shown_ && shown_->activeSelf(); }

private:
    HouseAds& owner_;
    std::string placement_;
    std::function<void()> handler_;
    bool loaded_ = false;
    Ref<SceneObject> shown_;
};

HouseAds::~HouseAds() {
    // Each onClosed captures this, and a panel in the scene can outlive the network. Refs that no
    // longer hold a panel are skipped.
    for (auto& panel : panels_)
        if (panel) panel->onClosed = nullptr;
}

void HouseAds::prepare(const std::string& placement, Kind kind) {
    // The kind changes at once but loaded is left alone until the completion runs, so an ad that
    // was already loaded can still be shown meanwhile.
    placements_[placement].kind = kind;
    later([this, placement, kind] {
        placements_[placement].loaded = true;
        if (kind == Kind::RewardedVideo) emitRewardedVideoLoaded(placement);
        else emitInterstitialLoaded(placement);
    });
}

bool HouseAds::isLoaded(const std::string& placement) const {
    const auto found = placements_.find(placement);
    return found != placements_.end() && found->second.loaded;
}

void HouseAds::show(const std::string& placement) {
    auto found = placements_.find(placement);
    if (found == placements_.end() || !found->second.loaded) {
        emitError(placement, "no ad is loaded for this placement");
        return;
    }
    const bool rewarded = found->second.kind == Kind::RewardedVideo;
    SceneObject* made = instantiate(rewarded ? kRewardedVideoTemplate : kInterstitialTemplate, placement);
    if (!made) return;
    // Cleared only once the object exists, so a missing template leaves the ad loaded. From here
    // another show() gets the error until a new load completes.
    found->second.loaded = false;
    auto* panel = made->getComponent<HouseAdPanel>();
    if (!panel) {
        emitError(placement, "the house ad has no panel");
        return;
    }
    panel->onClosed = [this, placement](bool watchedToEnd) { closed(placement, watchedToEnd); };
    // Drops refs whose panel is gone, so the list does not grow with every ad shown.
    std::erase_if(panels_, [](const Ref<HouseAdPanel>& shown) { return !shown; });
    panels_.emplace_back(*panel);
}

void HouseAds::closed(const std::string& placement, bool watchedToEnd) {
    const Placement& closedOne = placements_[placement];
    if (closedOne.kind == Kind::RewardedVideo) emitRewardedVideoClosed(placement, watchedToEnd);
    // Like a network's SDK, the next ad of the placement starts loading once one has been seen.
    prepare(placement, closedOne.kind);
}

std::shared_ptr<AdBanner> HouseAds::createBanner(const std::string& placement, BannerType, BannerPosition) {
    auto banner = std::make_shared<Banner>(*this, placement);
    banners_[placement] = banner;
    return banner;
}

std::shared_ptr<AdBanner> HouseAds::findBanner(const std::string& placement) const {
    const auto found = banners_.find(placement);
    return found == banners_.end() ? nullptr : found->second;
}

SceneObject* HouseAds::instantiate(const std::string& templateName, const std::string& placement) {
    const auto made = resources().find<ObjectTemplate>(templateName);
    if (!made) {
        emitError(placement, "the house ad \"" + templateName + "\" is missing");
        return nullptr;
    }
    SceneObject& shown = made->instantiate(engine_.scene());
    shown.setName(templateName);  // one of each at a time: its own name finds it
    return &shown;
}

void HouseAds::later(std::function<void()> complete) { pending_.push_back({kLoadSeconds, std::move(complete)}); }

void HouseAds::beginFrame() {
    const float elapsed = engine_.time().unscaledDeltaTime();
    std::vector<std::function<void()>> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // With 0.2 s frames a 0.5 s load goes 0.3, 0.1, -0.1 and falls due on the third frame.
        it->secondsLeft -= elapsed;
        if (it->secondsLeft <= 0) {
            due.push_back(std::move(it->complete));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // Posted only after the walk over pending_, because a completion may call later(), which would
    // invalidate the iterator.
    for (auto& complete : due) post(std::move(complete));
    deliverEvents();
}

}  // namespace engine
