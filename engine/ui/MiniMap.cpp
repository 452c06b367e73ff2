/*
 * Maps ground positions to window pixels and draws the circuit as a closed line with dots over it.
 * setTrack measures the track's middle and reach once; mapPoint then uses them for the track and
 * the dots alike, so both share one scale. setHeading matters only when the map turns.
 */
#include "engine/ui/MiniMap.h"

#include <algorithm>

#include "engine/core/FieldCodec.h"
#include "engine/ui/UiStrokes.h"

namespace engine {

LANEWAY_COMPONENT(MiniMap) {
    t.inherits<Graphic>();
    t.field("fixedRotation", &MiniMap::fixedRotation);
    t.field("backColor", &MiniMap::backColor);
    t.field("trackColor", &MiniMap::trackColor);
    t.field("trackWidth", &MiniMap::trackWidth);
    t.field("dotRadius", &MiniMap::dotRadius);
    t.field("margin", &MiniMap::margin);
}

void MiniMap::setTrack(std::vector<Vector2> ground) {
    track_ = std::move(ground);
    if (track_.empty()) return;
    Vector2 low = track_.front(), high = track_.front();
    for (Vector2 p : track_) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    // This is the middle of the bounding box, not the average point, so closely spaced points on
    // one side don't pull it.
    middle_ = (low + high) * 0.5f;
    // Starting from 1 keeps the division in mapPoint defined when the track is a single point. A
    // distance from the middle holds at each heading, so a turning map needs no rescaling.
    reach_ = 1;
    for (Vector2 p : track_) reach_ = std::max(reach_, (p - middle_).length());
}

void MiniMap::setHeading(Vector2 forward) {
    // A heading too short to have a direction leaves the last one in place.
    if (forward.sqrLength() > 1e-8f) forward_ = forward.normalized();
}

// Ground offsets to screen offsets (y down): north up when fixed, else the heading up.
Vector2 MiniMap::turned(Vector2 d) const {
    const Vector2 f = fixedRotation ? Vector2{0, 1} : forward_;
    // right is the heading turned a quarter clockwise. Facing +x, f is (1, 0) and right is (0,
    // -1), so an offset of (5, 0) lands at (0, -5), straight up.
    const Vector2 right{f.y, -f.x};
    return {d.x * right.x + d.y * right.y, -(d.x * f.x + d.y * f.y)};
}

Vector2 MiniMap::mapPoint(Vector2 ground, const Rect& rect, float scale) const {
    // A 200 by 200 widget at scale 1 with margin 12 has 88 pixels of room; a reach of 440 metres
    // then gives 0.2 pixels a metre.
    const float room = std::min(rect.width, rect.height) * 0.5f - margin * scale;
    return rect.center() + turned(ground - middle_) * (std::max(room, 1.0f) / reach_);
}

void MiniMap::draw(UiDrawList& out, const UiDrawContext& c) const {
    if (c.rect.width <= 0 || c.rect.height <= 0) return;
    const float alpha = drawColor(c.alpha).a;
    auto faded = [alpha](Color shade) {
        shade.a *= alpha;
        return shade;
    };
    addDisc(out, c.rect.center(), std::min(c.rect.width, c.rect.height) * 0.5f, faded(backColor));
    if (track_.empty()) return;  // dots without a track to frame them would land anywhere
    for (std::size_t i = 0; i < track_.size(); ++i) {
        const Vector2 a = mapPoint(track_[i], c.rect, c.scale);
        // The index wraps, joining the last point to the first to close the circuit.
        const Vector2 b = mapPoint(track_[(i + 1) % track_.size()], c.rect, c.scale);
        addStroke(out, a, b, trackWidth * c.scale, faded(trackColor));
    }
    // The first dot is drawn last, so the player's own stays on top of a pack.
    for (std::size_t i = dots_.size(); i-- > 0;) {
        const Dot& dot = dots_[i];
        const float radius = dotRadius * dot.size * c.scale;
        const Vector2 at = mapPoint(dot.ground, c.rect, c.scale);
        addDisc(out, at, radius + c.scale * 1.5f, faded({0, 0, 0, 0.8f}));
        addDisc(out, at, radius, faded(dot.color));
    }
}

}  // namespace engine
