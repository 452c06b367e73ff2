// The driving display's drawn gauges: a dial's needle and numbered scale, a rev bar's warning and a
// minimap's dots.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/MathUtil.h"
#include "engine/ui/DialGauge.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/LevelBar.h"
#include "engine/ui/MiniMap.h"
#include "engine/ui/UiPainter.h"
#include "tests/ui/UiFixture.h"

using namespace engine;

namespace {
class Gauges : public test::UiFixture {
protected:
    UiDrawList paint() {
        UiDrawList list;
        paintUserInterface(scene, {1280, 720}, list);
        return list;
    }
};

Vector2 quadCentre(const UiDrawList& list, std::size_t firstVertex) {
    Vector2 sum;
    for (std::size_t k = 0; k < 6; ++k) sum = sum + list.vertices()[firstVertex + k].position;
    return sum / 6.0f;
}

bool overlap(const Rect& a, const Rect& b) { return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax(); }

// The direction, clockwise from straight up, from the dial's centre to its needle as drawn.
float drawnNeedleAngle(const UiDrawList& list, Color needle, Vector2 centre) {
    for (std::size_t v = 0; v + 6 <= list.vertices().size(); v += 6) {
        if (!(list.vertices()[v].color == needle)) continue;
        const Vector2 d = quadCentre(list, v) - centre;
        return std::atan2(d.x, -d.y) / kDeg2Rad;
    }
    return NAN;
}
}  // namespace

TEST_F(Gauges, TheDialNeedleTurnsWithTheValueAndStaysOnItsScale) {
    auto& dial = box("Speedometer", {100, 100, 200, 200}).addComponent<DialGauge>();
    struct Case {
        float value, angle;
    };
    for (Case c : {Case{0, -135}, Case{0.5f, 0}, Case{0.75f, 67.5f}, Case{1, 135}, Case{1.8f, 135}, Case{-0.3f, -135}}) {
        dial.setValue(c.value);
        EXPECT_FLOAT_EQ(dial.needleAngle(), c.angle) << c.value;
        EXPECT_NEAR(drawnNeedleAngle(paint(), dial.needleColor, {200, 200}), c.angle, 0.01f) << c.value;
    }
}

// The scales the game's cars get (see DrivingGauges) on the HUD's dial at 1280x720 and at a phone's
// 1.5 times: every number is written, in order, where its tick is, inside the ticks, clear of the hub
// and of its neighbours.
TEST_F(Gauges, TheDialNumbersEveryMajorTickAndKeepsTheNumbersApart) {
    ASSERT_TRUE(Fonts::atlas(true)) << "DejaVu Sans Bold is not installed";
    auto& dial = box("Speedometer", {100, 100, 220, 220}).addComponent<DialGauge>();
    struct Case {
        float top, step;
        std::vector<std::string> numbers;
    };
    const Case cases[] = {
        {180, 20, {"0", "20", "40", "60", "80", "100", "120", "140", "160", "180"}},
        {200, 40, {"0", "40", "80", "120", "160", "200"}},
        {400, 50, {"0", "50", "100", "150", "200", "250", "300", "350", "400"}},
        {450, 50, {"0", "50", "100", "150", "200", "250", "300", "350", "400", "450"}},
        {210, 40, {"0", "40", "80", "120", "160", "200"}},  // a top between steps gets no number
        {240, 0, {}},
        {0, 20, {}},
    };
    for (const Case& c : cases) {
        dial.scaleTop = c.top;
        dial.majorStep = c.step;
        for (float scale : {1.0f, 1.5f}) {
            const Rect rect{0, 0, 220 * scale, 220 * scale};
            const Vector2 centre = rect.center();
            const float radius = 110 * scale;
            const std::vector<DialLabel> labels = dial.labels(rect);
            ASSERT_EQ(labels.size(), c.numbers.size()) << c.top << " by " << c.step;
            for (std::size_t k = 0; k < labels.size(); ++k) {
                const DialLabel& l = labels[k];
                EXPECT_EQ(l.text, c.numbers[k]);
                EXPECT_FLOAT_EQ(l.share, c.step * static_cast<float>(k) / c.top);
                const Vector2 d = l.box.center() - centre;
                EXPECT_NEAR(std::atan2(d.x, -d.y) / kDeg2Rad, dial.angleAt(l.share), 1.0f) << l.text;
                for (Vector2 corner : {Vector2{l.box.x, l.box.y}, Vector2{l.box.xMax(), l.box.y}, Vector2{l.box.x, l.box.yMax()},
                                       Vector2{l.box.xMax(), l.box.yMax()}}) {
                    EXPECT_LT((corner - centre).length(), radius * 0.76f) << l.text << ": inside the major ticks";
                    EXPECT_GT((corner - centre).length(), radius * 0.2f) << l.text << ": clear of the hub";
                }
                if (k > 0) EXPECT_FALSE(overlap(l.box, labels[k - 1].box)) << l.text << " and " << labels[k - 1].text;
            }
        }
    }
}

// The numbers are drawn as glyphs in the label colour, red from the red zone on.
TEST_F(Gauges, TheDialWritesItsNumbersRedInTheRedZone) {
    auto& dial = box("Speedometer", {100, 100, 220, 220}).addComponent<DialGauge>();
    dial.scaleTop = 200;
    dial.majorStep = 40;
    dial.redFrom = 0.75f;  // 160 and 200 are red
    int white = 0, red = 0;
    const UiDrawList list = paint();
    for (std::size_t v = 0; v + 6 <= list.vertices().size(); v += 6) {
        if (list.vertices()[v].textured == 0) continue;
        white += list.vertices()[v].color == dial.labelColor ? 1 : 0;
        red += list.vertices()[v].color == dial.redColor ? 1 : 0;
    }
    EXPECT_EQ(white, 1 + 2 + 2 + 3) << "0, 40, 80 and 120";
    EXPECT_EQ(red, 3 + 3) << "160 and 200";
}

TEST_F(Gauges, TheRevBarReddensNearTheLimit) {
    auto& bar = box("Revs", {100, 100, 400, 20}).addComponent<LevelBar>();
    bar.segments = 10;
    bar.warnFrom = 0.8f;
    bar.color = Color::white();
    struct Case {
        float value;
        int lit;
        bool allRed;
    };
    for (Case c : {Case{0, 0, false}, Case{0.5f, 5, false}, Case{0.79f, 8, false}, Case{0.85f, 9, true}, Case{1, 10, true}}) {
        bar.setValue(c.value);
        int lit = 0, red = 0;
        for (int i = 0; i < bar.segments; ++i) {
            const Color shade = bar.segmentColor(i);
            if (shade == bar.emptyColor) continue;
            ++lit;
            if (shade == bar.warnColor) ++red;
        }
        EXPECT_EQ(lit, c.lit) << c.value;
        EXPECT_EQ(bar.warning(), c.allRed) << c.value;
        EXPECT_EQ(red, c.allRed ? lit : 0) << c.value;
        EXPECT_EQ(paint().vertices().size(), 60u) << "one quad per segment";
    }
}

TEST_F(Gauges, MinimapDotsFollowTheCarsAndATurningMapPutsTheHeadingUp) {
    auto& map = box("Map", {0, 0, 200, 200}).addComponent<MiniMap>();
    map.margin = 0;
    // A square track 200 m across, centred on (100, 100): its corners reach the widget's edge circle.
    map.setTrack({{0, 0}, {200, 0}, {200, 200}, {0, 200}});
    const Rect rect{0, 0, 200, 200};
    const float reach = std::sqrt(2.0f) * 100;
    const float perMetre = 100 / reach;
    struct Case {
        bool fixed;
        Vector2 heading, ground, expected;
    };
    const Case cases[] = {
        {true, {1, 0}, {100, 100}, {100, 100}},
        {true, {1, 0}, {150, 100}, {100 + 50 * perMetre, 100}},   // east is right
        {true, {1, 0}, {100, 150}, {100, 100 - 50 * perMetre}},   // north is up
        {false, {1, 0}, {150, 100}, {100, 100 - 50 * perMetre}},  // facing east: east is up
        {false, {0, -1}, {100, 150}, {100, 100 + 50 * perMetre}}, // facing south: north is down
    };
    for (const Case& c : cases) {
        map.fixedRotation = c.fixed;
        map.setHeading(c.heading);
        const Vector2 at = map.mapPoint(c.ground, rect, 1);
        EXPECT_NEAR(at.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(at.y, c.expected.y, 1e-3f);
    }

    // A car that moves on the ground moves its dot on the drawn map.
    map.fixedRotation = true;
    const Color player{1, 0.5f, 0, 1};
    auto dotAt = [&](Vector2 ground) {
        map.setDots({{ground, player, 1}});
        const UiDrawList list = paint();
        for (std::size_t v = 0; v + 6 <= list.vertices().size(); v += 6)
            if (list.vertices()[v].color == player) return quadCentre(list, v);
        return Vector2{NAN, NAN};
    };
    const Vector2 before = dotAt({0, 0});
    const Vector2 after = dotAt({200, 0});
    EXPECT_NEAR(after.x - before.x, 200 * perMetre, 1e-2f);
    EXPECT_NEAR(after.y, before.y, 1e-2f);
}
