#pragma once
// The advertising network of the desktop game: house ads made from the game's own content (the
// templates "House Banner", "House Interstitial" and "House Rewarded Video"). A banner sits at the top
// of the screen; an interstitial covers it until closed; a rewarded video runs 15 s with a countdown
// and reports rewarded only when watched to the end. Loads complete a moment after they are asked
// for and every event reaches the listeners at the start of a frame, on the main thread.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineService.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/HouseAdPanel.h"

namespace engine {

class HouseAds : public AdNetwork, public EngineService {
public:
    static constexpr float kLoadSeconds = 0.5f;

    explicit HouseAds(Engine& engine) : engine_(engine) {}
    // Ads still on screen stop reporting to a network that is gone.
    ~HouseAds() override;

    void configure(const std::string& applicationId) override { applicationId_ = applicationId; }
    void prepareRewardedVideo(const std::string& placement) override { prepare(placement, Kind::RewardedVideo); }
    void prepareInterstitial(const std::string& placement) override { prepare(placement, Kind::Interstitial); }
    bool isLoaded(const std::string& placement) const override;
    void show(const std::string& placement) override;
    std::shared_ptr<AdBanner> createBanner(const std::string& placement, BannerType type, BannerPosition position) override;
    std::shared_ptr<AdBanner> findBanner(const std::string& placement) const override;

    void beginFrame() override;

private:
    class Banner;
    enum class Kind { RewardedVideo, Interstitial };
    struct Placement {
        Kind kind = Kind::Interstitial;
        bool loaded = false;
    };
    struct PendingLoad {
        float secondsLeft;
        std::function<void()> complete;
    };

    void prepare(const std::string& placement, Kind kind);
    void later(std::function<void()> complete);
    void closed(const std::string& placement, bool watchedToEnd);
    SceneObject* instantiate(const std::string& templateName, const std::string& placement);

    Engine& engine_;
    std::string applicationId_;
    std::map<std::string, Placement> placements_;
    std::map<std::string, std::shared_ptr<Banner>> banners_;
    std::vector<PendingLoad> pending_;
    std::vector<Ref<HouseAdPanel>> panels_;
};

}  // namespace engine
