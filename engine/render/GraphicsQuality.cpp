/*
 * Holds the quality table and the run's current choice in function-local statics. The level takes
 * effect through current() as soon as it is set, while the anti-aliasing count is a separate copy
 * that changes only when pending changes are applied.
 */
#include "engine/render/GraphicsQuality.h"

#include "engine/core/Log.h"
#include "engine/math/MathUtil.h"

namespace engine {

namespace {

const std::vector<QualityLevel>& levels() {
    static const std::vector<QualityLevel> table = {
        {"Low", 0, 0, false, 0, 0.45f, 1, false},
        {"Medium", 1024, 60, false, 0, 0.6f, 1, false},
        {"Ultra", 2048, 110, true, 4, 1.0f, 4, true},
    };
    return table;
}

struct State {
    int level = 0;
    int antiAliasing = 0;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

int GraphicsQuality::level() { return state().level; }

void GraphicsQuality::setLevel(int index, bool applyExpensiveChanges) {
    // An index of 7 becomes 2 and -1 becomes 0, each with a warning; current() relies on this, as
    // it indexes the table unchecked.
    const int clamped = clamp(index, 0, levelCount() - 1);
    if (clamped != index) log::warning("quality level " + std::to_string(index) + " does not exist; using " +
                                       std::to_string(clamped));
    state().level = clamped;
    // Without this, moving from Low to Ultra leaves appliedAntiAliasing() at 0 although current()
    // already asks for 4.
    if (applyExpensiveChanges) applyPendingChanges();
}

int GraphicsQuality::levelCount() { return static_cast<int>(levels().size()); }

const std::vector<std::string>& GraphicsQuality::names() {
    static const std::vector<std::string> list = [] {
        std::vector<std::string> out;
        for (const QualityLevel& q : levels()) out.push_back(q.name);
        return out;
    }();
    return list;
}

const QualityLevel& GraphicsQuality::current() { return levels()[state().level]; }
int GraphicsQuality::appliedAntiAliasing() { return state().antiAliasing; }
void GraphicsQuality::applyPendingChanges() { state().antiAliasing = current().antiAliasing; }

}  // namespace engine
