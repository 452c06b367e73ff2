/*
 * Holds each video or interstitial request in a queue until a test calls finishLoads, which turns
 * it into a loaded event or, when failLoadsWith is set, into an error event. A placement then
 * counts as loaded until show uses it up. finishLoads, closeVideo and deliver end by calling
 * deliverEvents, while show only emits, so a test that expects its error has to deliver
 * afterwards. Banners stand apart from that queue: each keeps its own handler and finishes loading
 * when told to.
 */
#pragma once
// An advertising network for tests: loads finish when the test says so, or fail with a reason; shown
// placements are recorded and a shown video closes when the test says so.
#include <map>
#include <string>
#include <vector>

#include "engine/services/AdNetwork.h"

namespace testing_support {

class TestAdNetwork : public engine::AdNetwork {
public:
    class Banner : public engine::AdBanner {
    public:
        void onLoaded(std::function<void()> handler) override { handler_ = std::move(handler); }
        void load() override { loading = true; }
        void show() override { showing = true; }
        void hide() override { showing = false; }
        bool isShowing() const override { return showing; }
        void finishLoad() {
            // Does nothing before load() or without a handler. The flag stays set, so a second
            // call runs the handler again.
            if (loading && handler_) handler_();
        }
        bool loading = false;
        bool showing = false;

    private:
        std::function<void()> handler_;
    };

    std::string failLoadsWith;  // empty: loads succeed
    std::string applicationId;
    std::vector<std::string> shown;
    std::map<std::string, std::shared_ptr<Banner>> banners;

    void configure(const std::string& id) override { applicationId = id; }
    void prepareRewardedVideo(const std::string& placement) override { pending_.push_back({placement, true}); }
    void prepareInterstitial(const std::string& placement) override { pending_.push_back({placement, false}); }
    bool isLoaded(const std::string& placement) const override { return loaded_.count(placement) && loaded_.at(placement); }
    void show(const std::string& placement) override {
        shown.push_back(placement);
        // The attempt is recorded in shown even when nothing was loaded.
        if (!isLoaded(placement)) emitError(placement, "nothing loaded");
        // One load serves one show; showing again needs a new prepare call and finishLoads.
        loaded_[placement] = false;
    }
    std::shared_ptr<engine::AdBanner> createBanner(const std::string& placement, engine::BannerType, engine::BannerPosition) override {
        // A second banner for a placement replaces the first in the map; a caller still holding
        // the first keeps it alive.
        return banners[placement] = std::make_shared<Banner>();
    }
    std::shared_ptr<engine::AdBanner> findBanner(const std::string& placement) const override {
        return banners.count(placement) ? banners.at(placement) : nullptr;
    }

    // Completes (or fails) every load asked for so far, and delivers the events.
    void finishLoads() {
        // The queue is emptied before the walk, so a load requested meanwhile waits for the next
        // finishLoads instead of changing the vector being walked.
        for (const auto& [placement, video] : std::exchange(pending_, {})) {
            if (!failLoadsWith.empty()) {
                emitError(placement, failLoadsWith);
                // A failure leaves loaded_ alone: a placement loaded earlier stays loaded.
                continue;
            }
            loaded_[placement] = true;
            if (video) emitRewardedVideoLoaded(placement);
            else emitInterstitialLoaded(placement);
        }
        deliverEvents();
    }
    void closeVideo(const std::string& placement, bool rewarded) {
        emitRewardedVideoClosed(placement, rewarded);
        deliverEvents();
    }
    void deliver() { deliverEvents(); }

private:
    // Placement, and true for a rewarded video or false for an interstitial.
    std::vector<std::pair<std::string, bool>> pending_;
    std::map<std::string, bool> loaded_;
};

}  // namespace testing_support
