#include "game/vehicle/DrivingGauges.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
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
    t.field("scaleTop", &G::scaleTop);
    t.field("gauges", &G::gauges);
    t.field("shownWith", &G::shownWith);
    t.field("hiddenWith", &G::hiddenWith);
}

namespace {
// A step of 20 above the top speed with a tenth to spare.
float scaleFor(float topSpeed) { return std::max(20.0f, std::ceil(topSpeed * 1.1f / 20.0f) * 20.0f); }

// The speed a label shows; 0 for a label that is not a number.
float speedShown(const std::string& label) {
    const char* begin = label.c_str();
    char* end = nullptr;
    const float speed = std::strtof(begin, &end);
    return end == begin || !std::isfinite(speed) ? 0.0f : std::max(0.0f, speed);
}
}  // namespace

void DrivingGauges::onUpdate() {
    followShownWith();
    followScale();
    if (speedDial && speedText) speedDial->setValue(speedShown(speedText->text) / scaleTop);
    if (revBar && revSlider) revBar->setValue(revSlider->normalizedValue());
}

void DrivingGauges::followScale() {
    if (!car_)
        if (engine::SceneObject* player = scene().findWithTag("Player"))
            car_ = engine::Ref<Vel_CarController>(player->getComponent<Vel_CarController>());
    if (car_ && car_->MaxSpeed() > 0) scaleTop = scaleFor(car_->MaxSpeed());
}

void DrivingGauges::followShownWith() {
    if (!gauges) return;
    const bool shown = (!shownWith || shownWith->activeInHierarchy()) && !(hiddenWith && hiddenWith->activeInHierarchy());
    if (gauges->activeSelf() != shown) gauges->setActive(shown);
}
