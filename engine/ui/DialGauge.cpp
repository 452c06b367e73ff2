#include "engine/ui/DialGauge.h"

#include <algorithm>

#include "engine/core/FieldCodec.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/UiStrokes.h"

namespace engine {

struct DialGaugeFields {
    static constexpr float DialGauge::*value = &DialGauge::value_;
};

LANEWAY_COMPONENT(DialGauge) {
    t.inherits<Graphic>();
    t.field("startAngle", &DialGauge::startAngle);
    t.field("sweep", &DialGauge::sweep);
    t.field("majorTicks", &DialGauge::majorTicks);
    t.field("minorTicks", &DialGauge::minorTicks);
    t.field("redFrom", &DialGauge::redFrom);
    t.field("faceColor", &DialGauge::faceColor);
    t.field("tickColor", &DialGauge::tickColor);
    t.field("litColor", &DialGauge::litColor);
    t.field("redColor", &DialGauge::redColor);
    t.field("needleColor", &DialGauge::needleColor);
    t.field("value", DialGaugeFields::value);
    t.operation("SetValue", &DialGauge::setValue);
}

void DialGauge::setValue(float value) { value_ = clamp01(value); }

namespace {
Color faded(Color c, float alpha) {
    c.a *= alpha;
    return c;
}
}  // namespace

void DialGauge::draw(UiDrawList& out, const UiDrawContext& c) const {
    const float radius = std::min(c.rect.width, c.rect.height) * 0.5f;
    if (radius <= 0) return;
    const Vector2 centre = c.rect.center();
    const float alpha = drawColor(c.alpha).a;
    addDisc(out, centre, radius, faded(faceColor, alpha));
    drawTicks(out, centre, radius, alpha);
    addSpoke(out, centre, needleAngle(), -radius * 0.12f, radius * 0.8f, std::max(2.0f, radius * 0.045f),
             faded(needleColor, alpha));
    addDisc(out, centre, radius * 0.09f, faded(needleColor, alpha));
}

void DialGauge::drawTicks(UiDrawList& out, Vector2 centre, float radius, float alpha) const {
    const int steps = std::max(1, (majorTicks - 1) * (minorTicks + 1));
    for (int i = 0; i <= steps; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(steps);
        const bool major = i % (minorTicks + 1) == 0;
        const float inner = radius * (major ? 0.76f : 0.84f);
        const float thickness = std::max(1.5f, radius * (major ? 0.035f : 0.018f));
        addSpoke(out, centre, startAngle + sweep * share, inner, radius * 0.92f, thickness, tickShade(share, alpha));
    }
}

// Passed ticks light up, red ones in the red zone; the rest stay dim (red zone ticks dimly red).
Color DialGauge::tickShade(float share, float alpha) const {
    const bool red = share >= redFrom;
    const bool lit = share <= value_ + 1e-4f;
    Color shade = lit ? (red ? redColor : litColor) : (red ? redColor : tickColor);
    if (!lit) shade.a *= red ? 0.45f : 1.0f;
    return faded(shade, alpha);
}

}  // namespace engine
