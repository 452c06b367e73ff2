#pragma once
// A bar of segments lit from the left up to the value (0..1): rev bars and tanks. Segments from
// warnFrom of the bar on are drawn in warnColor, and once the value reaches warnFrom every lit
// segment takes it, so the whole bar reddens near the limit.
#include "engine/ui/Graphic.h"

namespace engine {

class LevelBar : public Graphic {
public:
    int segments = 16;
    float gap = 3;  // canvas units between segments
    float cornerRadius = 2;
    float warnFrom = 2;  // beyond 1: never warns
    Color warnColor{0.95f, 0.16f, 0.12f, 1};
    Color emptyColor{1, 1, 1, 0.14f};

    float value() const { return value_; }
    void setValue(float value);
    bool warning() const { return value_ >= warnFrom; }
    // The colour segment i (0 at the left) is drawn with, before the canvas groups' alpha.
    Color segmentColor(int i) const;

    void draw(UiDrawList& out, const UiDrawContext& context) const override;

private:
    friend struct LevelBarFields;
    float value_ = 0;
};

}  // namespace engine
