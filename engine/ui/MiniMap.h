#pragma once
// A small map of a circuit with the racers as dots, fed by game code with ground positions (world x
// and z, metres). The whole track is fitted into the widget. With fixedRotation the map keeps north
// (+z) up; otherwise it turns about the track's middle so the heading points up.
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

class MiniMap : public Graphic {
public:
    struct Dot {
        Vector2 ground;
        Color color = Color::white();
        float size = 1;  // times dotRadius
    };

    bool fixedRotation = true;
    Color backColor{0.03f, 0.04f, 0.06f, 0.6f};
    Color trackColor{1, 1, 1, 0.85f};
    float trackWidth = 5;  // canvas units
    float dotRadius = 6;   // canvas units
    float margin = 12;     // canvas units between the track and the edge

    void setTrack(std::vector<Vector2> ground);
    void setDots(std::vector<Dot> dots) { dots_ = std::move(dots); }
    // The direction the player faces, on the ground (x, z); only a turning map uses it.
    void setHeading(Vector2 forward);

    const std::vector<Dot>& dots() const { return dots_; }
    // Where a ground position lands inside a widget drawn at `rect` (window pixels).
    Vector2 mapPoint(Vector2 ground, const Rect& rect, float scale) const;

    void draw(UiDrawList& out, const UiDrawContext& context) const override;

private:
    Vector2 turned(Vector2 offset) const;

    std::vector<Vector2> track_;
    std::vector<Dot> dots_;
    Vector2 middle_;
    float reach_ = 1;  // the track's farthest point from its middle
    Vector2 forward_{0, 1};
};

}  // namespace engine
