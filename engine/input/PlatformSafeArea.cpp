/*
 * One mutex-guarded slot shared by the whole process holds the margins: a new report overwrites an
 * unread one, and taking it empties the slot, so each is delivered at most once.
 */
#include "engine/input/PlatformSafeArea.h"

#include <mutex>
#include <utility>

namespace engine {
namespace {
struct Report {
    std::mutex lock;
    std::optional<SafeAreaInsets> latest;
};

Report& report() {
    static Report instance;
    return instance;
}
}  // namespace

void reportSafeArea(SafeAreaInsets insets) {
    std::lock_guard<std::mutex> guard(report().lock);
    report().latest = insets;
}

std::optional<SafeAreaInsets> takeReportedSafeArea() {
    std::lock_guard<std::mutex> guard(report().lock);
    return std::exchange(report().latest, std::nullopt);
}

}  // namespace engine
