#pragma once
// The on-screen part of a house ad: a full-screen panel with a close button and, for a rewarded
// video, a countdown and a progress bar. It reports once, when it closes (or is torn down with its
// scene), whether it was watched to the end.
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

class HouseAdPanel : public Component {
public:
    // 0 for an interstitial: nothing to watch.
    float watchSeconds = 0;
    Ref<Text> countdownText;
    Ref<Image> progressBar;

    std::function<void(bool watchedToEnd)> onClosed;

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

    void Close();
    bool watchedToEnd() const { return watched_ >= watchSeconds; }
    float secondsWatched() const { return watched_; }

private:
    void report();
    void showProgress();

    float watched_ = 0;
    bool reported_ = false;
};

}  // namespace engine
