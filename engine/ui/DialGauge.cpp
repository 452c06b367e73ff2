/*
 * Draws a dial from strokes, discs and text, all placed by one mapping: a share of the scale from
 * 0 to 1 becomes an angle through angleAt, and direction() turns that into a vector. majorCount
 * sets how many steps both the ticks and the labels have, so numbers and major ticks line up. The
 * value moves the needle and decides which ticks are lit, while inRedZone colours ticks and
 * numbers alike.
 */
#include "engine/ui/DialGauge.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldCodec.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/TextDrawing.h"
#include "engine/ui/UiStrokes.h"

namespace engine {

// DialGauge names this struct a friend, which lets the registration below reach the private value_
// through a member pointer.
struct DialGaugeFields {
    static constexpr float DialGauge::*value = &DialGauge::value_;
};

LANEWAY_COMPONENT(DialGauge) {
    t.inherits<Graphic>();
    t.field("startAngle", &DialGauge::startAngle);
    t.field("sweep", &DialGauge::sweep);
    t.field("scaleTop", &DialGauge::scaleTop);
    t.field("majorStep", &DialGauge::majorStep);
    t.field("minorTicks", &DialGauge::minorTicks);
    t.field("redFrom", &DialGauge::redFrom);
    t.field("faceColor", &DialGauge::faceColor);
    t.field("tickColor", &DialGauge::tickColor);
    t.field("litColor", &DialGauge::litColor);
    t.field("labelColor", &DialGauge::labelColor);
    t.field("redColor", &DialGauge::redColor);
    t.field("needleColor", &DialGauge::needleColor);
    t.field("value", DialGaugeFields::value);
    t.operation("SetValue", &DialGauge::setValue);
}

void DialGauge::setValue(float value) { value_ = clamp01(value); }

namespace {
// Shares of the radius.
constexpr float kTickOuter = 0.92f, kMajorInner = 0.76f, kMinorInner = 0.84f;
constexpr float kRedArc = 0.96f, kRedArcWidth = 0.03f;
constexpr float kLabelRing = 0.73f;  // the numbers' outer edge, a little inside the major ticks
constexpr float kLabelSize = 0.13f;
constexpr float kDigitHeight = 0.73f;  // of the pixel size, in DejaVu Sans Bold
constexpr float kRedArcStepDegrees = 4;
// Tolerance for float error when shares are compared and steps counted, so a tick exactly on a
// boundary is not missed.
constexpr float kSlack = 1e-4f;

Color faded(Color c, float alpha) {
    c.a *= alpha;
    return c;
}

Vector2 direction(float degrees) {
    const float radians = degrees * kDeg2Rad;
    // Zero degrees is straight up and y grows downwards, hence the minus: 0 gives (0, -1) and 90
    // gives (1, 0).
    return {std::sin(radians), -std::cos(radians)};
}
}  // namespace

int DialGauge::majorCount() const {
    // Written as negated comparisons so that NaN is turned away along with zero and negatives.
    if (!(scaleTop > 0) || !(majorStep > 0)) return 0;
    // A top of 240 in steps of 40 gives 6; a top of 260 also gives 6, and the last number is then
    // 240, short of the end.
    return static_cast<int>(std::floor(scaleTop / majorStep + kSlack));
}

void DialGauge::draw(UiDrawList& out, const UiDrawContext& c) const {
    const float radius = std::min(c.rect.width, c.rect.height) * 0.5f;
    if (radius <= 0) return;
    const Vector2 centre = c.rect.center();
    // Only the alpha of the graphic's own colour is used, since each part of the dial has its own
    // colour.
    const float alpha = drawColor(c.alpha).a;
    addDisc(out, centre, radius, faded(faceColor, alpha));
    drawRedArc(out, centre, radius, alpha);
    drawTicks(out, centre, radius, alpha);
    drawLabels(out, c.rect, alpha);
    // The negative inner radius gives the needle a short tail behind the centre. It comes after
    // the ticks and numbers so that it lies over them, and the hub disc then covers its pivot.
    addSpoke(out, centre, needleAngle(), -radius * 0.12f, radius * 0.8f, std::max(2.0f, radius * 0.045f),
             faded(needleColor, alpha));
    addDisc(out, centre, radius * 0.09f, faded(needleColor, alpha));
}

void DialGauge::drawTicks(UiDrawList& out, Vector2 centre, float radius, float alpha) const {
    const int perMajor = std::max(0, minorTicks) + 1;
    const int majors = majorCount();
    for (int i = 0; i <= majors * perMajor; ++i) {
        // With step 40, top 240 and 3 minor ticks, perMajor is 4 and i runs from 0 to 24; i = 6
        // stands for 60, a share of 0.25, and is minor because 6 is no multiple of 4.
        const float share = majorStep * static_cast<float>(i) / static_cast<float>(perMajor) / scaleTop;
        const bool major = i % perMajor == 0;
        const float inner = radius * (major ? kMajorInner : kMinorInner);
        const float thickness = std::max(1.5f, radius * (major ? 0.035f : 0.018f));
        addSpoke(out, centre, angleAt(share), inner, radius * kTickOuter, thickness, tickShade(share, alpha));
    }
}

// A redFrom of 1 switches the zone off; without the first test the tick at the very top would
// still turn red.
bool DialGauge::inRedZone(float share) const { return redFrom < 1 && share >= redFrom - kSlack; }

// Short strokes along the rim from redFrom to the end of the scale.
void DialGauge::drawRedArc(UiDrawList& out, Vector2 centre, float radius, float alpha) const {
    if (redFrom >= 1) return;
    const float from = angleAt(std::max(0.0f, redFrom)), to = angleAt(1);
    // From 0.8 of a 270 degree sweep the arc spans 54 degrees, so 14 strokes. The absolute value
    // allows a sweep that runs anticlockwise, and the minimum of 1 keeps the divisions below
    // valid.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(to - from) / kRedArcStepDegrees)));
    const float thickness = std::max(1.5f, radius * kRedArcWidth);
    const Color red = faded(redColor, alpha * 0.85f);
    for (int i = 0; i < steps; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        const float b = from + (to - from) * static_cast<float>(i + 1) / static_cast<float>(steps);
        addStroke(out, centre + direction(a) * radius * kRedArc, centre + direction(b) * radius * kRedArc, thickness, red);
    }
}

std::vector<DialLabel> DialGauge::labels(const Rect& rect) const {
    std::vector<DialLabel> found;
    const float radius = std::min(rect.width, rect.height) * 0.5f;
    const int majors = majorCount();
    if (radius <= 0 || majors == 0) return found;
    const float size = std::round(radius * kLabelSize);
    for (int k = 0; k <= majors; ++k) {
        const float number = majorStep * static_cast<float>(k);
        const float share = number / scaleTop;
        std::string text = std::to_string(std::lround(number));
        const Vector2 half{textWidth(text, size, true) * 0.5f, size * kDigitHeight * 0.5f};
        const Vector2 towards = direction(angleAt(share));
        // However the box lies, its edge nearest the rim stays at the same distance from the centre.
        const float reach = std::fabs(towards.x) * half.x + std::fabs(towards.y) * half.y;
        const Vector2 at = rect.center() + towards * (radius * kLabelRing - reach);
        found.push_back({std::move(text), {at.x - half.x, at.y - half.y, half.x * 2, half.y * 2}, share});
    }
    return found;
}

void DialGauge::drawLabels(UiDrawList& out, const Rect& rect, float alpha) const {
    // Must stay the same formula as in labels(), which measured the boxes at this size.
    const float size = std::round(std::min(rect.width, rect.height) * 0.5f * kLabelSize);
    const TextStyle style{size, TextAlignment::MiddleCenter, 1, false};
    for (const DialLabel& label : labels(rect))
        addText(out, label.text, label.box, style, true, faded(inRedZone(label.share) ? redColor : labelColor, alpha));
}

// Passed ticks light up, red ones in the red zone; the rest stay dim (red zone ticks dimly red).
Color DialGauge::tickShade(float share, float alpha) const {
    const bool red = inRedZone(share);
    // The slack lights a tick the needle points at exactly, even when its computed share lands
    // just above the value.
    const bool lit = share <= value_ + kSlack;
    Color shade = lit ? (red ? redColor : litColor) : (red ? redColor : tickColor);
    if (!lit) shade.a *= red ? 0.45f : 1.0f;
    return faded(shade, alpha);
}

}  // namespace engine
