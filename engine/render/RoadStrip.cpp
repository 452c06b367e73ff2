/*
 * Builds the road in three steps: sampleCurve turns control points into curve positions, sections
 * adds a sideways direction and the distance travelled to each, and band lays quads between
 * neighbouring sections. addRoadStrip runs them in that order, first for the surface, then for the
 * markings. The markings reuse the surface's sections, so they follow its bends exactly.
 */
#include "engine/render/RoadStrip.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Moves from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape the bend, so neighbouring segments
// meet without a gap.
Vector3 catmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2 * p1) + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 + (3 * p1 - p0 - 3 * p2 + p3) * t3);
}

struct Section {
    Vector3 centre;
    Vector3 side;   // unit, to the right of travel, level
    float distance; // along the curve
};

std::vector<Section> sections(const std::vector<Vector3>& samples, bool closed) {
    std::vector<Section> out;
    const std::size_t n = samples.size();
    float travelled = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // An open curve has no neighbour beyond its ends, so the sample stands in for itself and
        // the tangent there is one-sided.
        const Vector3 prev = i > 0 ? samples[i - 1] : (closed ? samples[n - 1] : samples[i]);
        const Vector3 next = i + 1 < n ? samples[i + 1] : (closed ? samples[0] : samples[i]);
        const Vector3 tangent = normalized(next - prev);
        if (i > 0) travelled += distance(samples[i - 1], samples[i]);
        out.push_back({samples[i], normalized(cross(Vector3::up(), tangent)), travelled});
    }
    // The first section is repeated at the end with the full lap length as its distance, so that
    // the last quad closes the circuit.
    if (closed && n > 0) out.push_back({samples[0], out[0].side, travelled + distance(samples[n - 1], samples[0])});
    return out;
}

// A band between offsets left and right of the centre line, lifted by lift, over sections [from, to].
void band(MeshBuilder& builder, const std::vector<Section>& s, std::size_t from, std::size_t to, float left, float right,
          float lift) {
    for (std::size_t i = from; i < to; ++i) {
        const Vector3 up{0, lift, 0};
        builder.quad(s[i].centre + s[i].side * left + up, s[i].centre + s[i].side * right + up,
                     s[i + 1].centre + s[i + 1].side * right + up, s[i + 1].centre + s[i + 1].side * left + up,
                     Vector3::up());
    }
}

void dashedBand(MeshBuilder& builder, const std::vector<Section>& s, const RoadStripStyle& style, float lift) {
    // Dashes consist of whole sections, chosen by where they start. With 3 on, 4 off and sections
    // 2 apart, those at 0, 2 and 8 are drawn (8 mod 7 is 1), those at 4 and 6 are not.
    const float period = style.dashLength + style.gapLength;
    const float half = style.lineWidth * 0.5f;
    for (std::size_t i = 0; i + 1 < s.size(); ++i)
        if (std::fmod(s[i].distance, period) < style.dashLength) band(builder, s, i, i + 1, -half, half, lift);
}

}  // namespace

std::vector<Vector3> sampleCurve(const std::vector<Vector3>& points, bool closed, float sampleSpacing) {
    const std::size_t n = points.size();
    if (n < 2) return points;
    auto at = [&](long i) {
        // Adding n before the second remainder keeps negative indices in range: with 4 points, -1
        // becomes 3.
        if (closed) return points[static_cast<std::size_t>((i % static_cast<long>(n) + n) % n)];
        return points[static_cast<std::size_t>(std::clamp(i, 0L, static_cast<long>(n) - 1))];
    };
    std::vector<Vector3> out;
    const long segments = closed ? static_cast<long>(n) : static_cast<long>(n) - 1;
    for (long i = 0; i < segments; ++i) {
        const int steps = std::max(1, static_cast<int>(std::ceil(distance(at(i), at(i + 1)) / std::max(sampleSpacing, 0.1f))));
        // The segment's end point is left to the next segment, which starts there. A length of 10
        // at spacing 2 gives 5 steps, t = 0 to 0.8.
        for (int k = 0; k < steps; ++k)
            out.push_back(catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), static_cast<float>(k) / steps));
    }
    if (!closed) out.push_back(points.back());
    return out;
}

void addRoadStrip(MeshBuilder& builder, const std::vector<Vector3>& controlPoints, const RoadStripStyle& style) {
    const auto s = sections(sampleCurve(controlPoints, style.closed, style.sampleSpacing), style.closed);
    if (s.size() < 2) return;
    const float half = style.width * 0.5f;
    builder.setSubmesh(style.surfaceSubmesh);
    band(builder, s, 0, s.size() - 1, -half, half, 0);
    if (style.lineWidth <= 0) return;
    // Markings float a little above the asphalt so they never fight it for depth.
    const float lift = 0.02f;
    builder.setSubmesh(style.markingSubmesh);
    // With width 8, inset 0.3 and line width 0.15, the right edge line runs from 3.55 to 3.7 and
    // the left one mirrors it.
    const float inner = half - style.edgeInset;
    band(builder, s, 0, s.size() - 1, -inner, -inner + style.lineWidth, lift);
    band(builder, s, 0, s.size() - 1, inner - style.lineWidth, inner, lift);
    dashedBand(builder, s, style, lift);
}

}  // namespace engine
