#pragma once
// A round dial: a face, a ring of ticks and a needle that sweeps from startAngle (degrees clockwise
// from straight up) through sweep degrees as the value goes from 0 to 1. The ticks the needle has
// passed light up; those from redFrom of the scale on are red. Game code sets the value (a speed over
// the top of the scale); the digits and the unit are texts laid over it.
#include "engine/ui/Graphic.h"

namespace engine {

class DialGauge : public Graphic {
public:
    float startAngle = -135;
    float sweep = 270;
    int majorTicks = 9;  // both ends included
    int minorTicks = 4;  // between two major ones
    float redFrom = 1;
    Color faceColor{0.03f, 0.04f, 0.06f, 0.72f};
    Color tickColor{1, 1, 1, 0.35f};
    Color litColor{1, 1, 1, 1};
    Color redColor{0.95f, 0.2f, 0.15f, 1};
    Color needleColor{1, 0.42f, 0.1f, 1};

    float value() const { return value_; }
    // Clamped to 0..1: a needle never leaves its scale.
    void setValue(float value);
    float needleAngle() const { return startAngle + sweep * value_; }

    void draw(UiDrawList& out, const UiDrawContext& context) const override;

private:
    friend struct DialGaugeFields;
    void drawTicks(UiDrawList& out, Vector2 centre, float radius, float alpha) const;
    Color tickShade(float share, float alpha) const;

    float value_ = 0;
};

}  // namespace engine
