/*
 * Refreshes the driving display once per frame from its text and slider widgets. Visibility comes
 * first, then the dial's scale, then the needle, because the needle's position is a share of the
 * scaleTop just fitted. A step whose own widgets are missing is skipped.
 */
#include "game/vehicle/DrivingGauges.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string>

#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"
#include "game/vehicle/Vel_CarController.h"

LANEWAY_COMPONENT(DrivingGauges) {
    using G = DrivingGauges;
    t.field("speedText", &G::speedText);
    t.field("speedDial", &G::speedDial);
    t.field("revSlider", &G::revSlider);
    t.field("revBar", &G::revBar);
    t.field("gauges", &G::gauges);
    t.field("shownWith", &G::shownWith);
    t.field("hiddenWith", &G::hiddenWith);
}

namespace {
struct ScaleStep {
    float size;
    int minorTicks;
};
constexpr ScaleStep kScaleSteps[] = {{20, 3}, {40, 3}, {50, 4}, {100, 4}, {200, 3}};
constexpr int kMostSteps = 9;

// The smallest step that reaches a tenth above the top speed in at most nine steps (the largest
// step for anything faster).
void fitScale(engine::DialGauge& dial, float topSpeed) {
    const float wanted = topSpeed * 1.1f;
    ScaleStep chosen = kScaleSteps[std::size(kScaleSteps) - 1];
    for (const ScaleStep& step : kScaleSteps)
        if (std::ceil(wanted / step.size) <= kMostSteps) {
            chosen = step;
            break;
        }
    dial.scaleTop = std::max(1.0f, std::ceil(wanted / chosen.size)) * chosen.size;
    dial.majorStep = chosen.size;
    dial.minorTicks = chosen.minorTicks;
}

// The speed a label shows; 0 for a label that is not a number.
float speedShown(const std::string& label) {
    const char* begin = label.c_str();
    char* end = nullptr;
    const float speed = std::strtof(begin, &end);
    // strtof reads only the leading number, so "87 mph" gives 87, and it leaves end at begin when
    // there is none. Infinite and negative values also become 0.
    return end == begin || !std::isfinite(speed) ? 0.0f : std::max(0.0f, speed);
}
}  // namespace

void DrivingGauges::onUpdate() {
    followShownWith();
    followScale();
    // A label of 90 on a scale up to 180 sets the dial to 0.5.
    if (speedDial && speedText && speedDial->scaleTop > 0) speedDial->setValue(speedShown(speedText->text) / speedDial->scaleTop);
    if (revBar && revSlider) revBar->setValue(revSlider->normalizedValue());
}

void DrivingGauges::followScale() {
    // The tag search runs only while no car is held.
    if (!car_)
        if (engine::SceneObject* player = scene().findWithTag("Player"))
            car_ = engine::Ref<Vel_CarController>(player->getComponent<Vel_CarController>());
    if (car_ && speedDial && car_->MaxSpeed() > 0) fitScale(*speedDial, car_->MaxSpeed());
}

void DrivingGauges::followShownWith() {
    if (!gauges) return;
    // A missing shownWith counts as active and a missing hiddenWith as inactive, so with neither
    // set the gauges show.
    const bool shown = (!shownWith || shownWith->activeInHierarchy()) && !(hiddenWith && hiddenWith->activeInHierarchy());
    if (gauges->activeSelf() != shown) gauges->setActive(shown);
}
