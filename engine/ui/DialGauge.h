#pragma once
// A round dial: a face, a numbered scale and a needle that sweeps from startAngle (degrees clockwise
// from straight up) through sweep degrees as the value goes from 0 to 1. The scale runs from 0 to
// scaleTop with a numbered major tick every majorStep and minorTicks between two of them; the ticks
// the needle has passed light up, and from redFrom of the scale on (when below 1) the ticks and
// numbers are red under a red arc. Game code sets the value (a speed over scaleTop) and the scale; the digits of the
// reading and the unit are texts laid over it.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

// A number of the scale as drawn: its text, the box it is written in (window pixels) and its place
// along the scale (0..1).
struct DialLabel {
    std::string text;
    Rect box;
    float share = 0;
};

class DialGauge : public Graphic {
public:
    float startAngle = -135;
    float sweep = 270;
    float scaleTop = 240;
    float majorStep = 40;
    int minorTicks = 3;  // between two major ones
    float redFrom = 1;
    Color faceColor{0.03f, 0.04f, 0.06f, 0.72f};
    Color tickColor{1, 1, 1, 0.35f};
    Color litColor{1, 1, 1, 1};
    Color labelColor{1, 1, 1, 0.9f};
    Color redColor{0.95f, 0.2f, 0.15f, 1};
    Color needleColor{1, 0.42f, 0.1f, 1};

    float value() const { return value_; }
    // Clamped to 0..1: a needle never leaves its scale.
    void setValue(float value);
    float needleAngle() const { return startAngle + sweep * value_; }
    float angleAt(float share) const { return startAngle + sweep * share; }

    // The numbers of the scale, 0 first, each just inside the major ticks, for a dial drawn in rect
    // (window pixels). None when the scale has no step or no top.
    std::vector<DialLabel> labels(const Rect& rect) const;

    void draw(UiDrawList& out, const UiDrawContext& context) const override;

private:
    friend struct DialGaugeFields;
    int majorCount() const;
    void drawTicks(UiDrawList& out, Vector2 centre, float radius, float alpha) const;
    void drawRedArc(UiDrawList& out, Vector2 centre, float radius, float alpha) const;
    void drawLabels(UiDrawList& out, const Rect& rect, float alpha) const;
    bool inRedZone(float share) const;
    Color tickShade(float share, float alpha) const;

    float value_ = 0;
};

}  // namespace engine
