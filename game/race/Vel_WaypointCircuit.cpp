/*
 * Turns a closed ring of waypoints into a route that is asked for by distance. onCreate caches the
 * points and the distance at which each one lies, so it has to run before a query;
 * GetRoutePosition then wraps the distance, finds the span that holds it and interpolates along a
 * straight line or a smooth curve. Queries change the object: they fill Length on first use and
 * leave the span's indices and fraction in members.
 */
#include "game/race/Vel_WaypointCircuit.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/FieldCodec.h"

using engine::Vector3;
using WaypointList = Vel_WaypointCircuit::WaypointList;

LANEWAY_STRUCT(WaypointList) {
    t.field("circuit", &WaypointList::circuit);
    t.field("items", &WaypointList::items);
}

LANEWAY_COMPONENT(Vel_WaypointCircuit) {
    t.field("closeRoute", &Vel_WaypointCircuit::closeRoute);
    t.field("waypointList", &Vel_WaypointCircuit::waypointList);
    t.field("smoothRoute", &Vel_WaypointCircuit::smoothRoute);
    t.field("editorVisualisationSubsteps", &Vel_WaypointCircuit::editorVisualisationSubsteps);
    t.field("Length", &Vel_WaypointCircuit::Length);
    t.operation("AssignWaypoints", &Vel_WaypointCircuit::AssignWaypoints);
}

void Vel_WaypointCircuit::onCreate() {
    Waypoints = currentChildren();
    if (Waypoints.size() > 1) CachePositionsAndDistances();
    numPoints = static_cast<int>(Waypoints.size());
}

std::vector<engine::Ref<engine::SceneObject>> Vel_WaypointCircuit::currentChildren() const {
    std::vector<engine::Ref<engine::SceneObject>> children;
    for (engine::SceneObject* child : object().children()) children.emplace_back(child);
    return children;
}

// The n + 1 entries close the ring: the last repeats the first point and holds the full length. A
// square with sides of 10 gives 0, 10, 20, 30, 40. A missing waypoint leaves zeros, which can
// break the rising order; distancesRise_ records whether it holds.
void Vel_WaypointCircuit::CachePositionsAndDistances() {
    const std::size_t n = Waypoints.size();
    points.assign(n + 1, Vector3{});
    distances.assign(n + 1, 0.0f);
    float accumulated = 0;
    for (std::size_t k = 0; k <= n; ++k) {
        const auto& a = Waypoints[k % n];
        const auto& b = Waypoints[(k + 1) % n];
        if (!a || !b) continue;
        const Vector3 from = a->transform().position();
        points[k] = from;
        distances[k] = accumulated;
        accumulated += engine::distance(from, b->transform().position());
    }
    distancesRise_ = std::all_of(distances.begin(), distances.end(), [](float at) { return std::isfinite(at); }) &&
                     std::is_sorted(distances.begin(), distances.end());
}

namespace {
// Inline in the route queries, which every computer driver asks several times a frame.
inline Vector3 catmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float i) {
    // Gives p1 at i = 0 and p2 at i = 1; p0 and p3 shape the bend between them.
    return 0.5f * (2 * p1 + (-p0 + p2) * i + (2 * p0 - 5 * p1 + 4 * p2 - p3) * (i * i) +
                   (-p0 + 3 * p1 - 3 * p2 + p3) * (i * i * i));
}
}  // namespace

float Vel_WaypointCircuit::wrapped(float dist) const {
    if (Length == 0) return 0;  // every waypoint in one place: the route is a point
    // floor brings negative distances into range too: with Length 40, -5 gives 35 and 95 gives 15.
    // The clamp catches rounding at the ends.
    const float d = dist - Length * std::floor(dist / Length);
    return std::clamp(d, 0.0f, Length);
}

int Vel_WaypointCircuit::firstPointAtOrBeyond(float d) {
    // Asked several times a frame per car: halving the rising distances, unless a lost waypoint left a gap.
    auto before = [d](float at) { return !(at >= d); };
    // On rising distances the latest answer is the answer again when d lies in the span it ends.
    const auto hint = static_cast<std::size_t>(lastPointFound_);
    if (distancesRise_ && hint < distances.size() && !before(distances[hint]) && (hint == 0 || before(distances[hint - 1])))
        return lastPointFound_;
    const auto found = distancesRise_ ? std::partition_point(distances.begin(), distances.end(), before)
                                      : std::find_if_not(distances.begin(), distances.end(), before);
    // Rounding can leave d a hair past the closing entry; the closing duplicate is then the answer.
    lastPointFound_ = found == distances.end() ? static_cast<int>(distances.size()) - 1
                                               : static_cast<int>(found - distances.begin());
    return lastPointFound_;
}

Vector3 Vel_WaypointCircuit::GetRoutePosition(float dist) {
    if (distances.empty() || points.empty()) throw std::logic_error("the waypoint circuit has fewer than two waypoints");
    const int n = static_cast<int>(points.size()) - 1;
    if (Length == 0) Length = distances.back();
    const float d = wrapped(dist);
    const int point = firstPointAtOrBeyond(d);
    p1n = (point - 1 + n) % n;
    p2n = point;
    const float span = distances[p2n] - distances[p1n];
    // On a square with sides of 10, d = 0 gives point 0 and p1n 3, so the span is -30 and i is -30
    // / -30 = 1, which lands on the first point.
    i = span == 0 ? 0.0f : std::clamp((d - distances[p1n]) / span, 0.0f, 1.0f);
    if (!smoothRoute) return points[p1n] + (points[point] - points[p1n]) * i;
    p0n = (point - 2 + n) % n;
    p3n = (point + 1) % n;
    // Reduced only now, because the span needs the closing entry: on that square, d = 35 gives
    // point 4 and a span of 40 - 30, while the curve takes point 0, the same place.
    p2n = point % n;
    P0 = points[p0n];
    P1 = points[p1n];
    P2 = points[p2n];
    P3 = points[p3n];
    return catmullRom(points[p0n], points[p1n], points[p2n], points[p3n], i);
}

Vel_WaypointCircuit::RoutePoint Vel_WaypointCircuit::GetRoutePoint(float dist) {
    const Vector3 p = GetRoutePosition(dist);
    const Vector3 q = GetRoutePosition(dist + 0.1f);
    const Vector3 delta = q - p;
    const float length = delta.length();
    // Two positions that all but coincide give no direction, so the result is a zero vector and
    // not a division by almost zero.
    return RoutePoint(p, length > 0.00001f ? delta / length : Vector3{});
}

Vector3 Vel_WaypointCircuit::CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float i) {
    return catmullRom(p0, p1, p2, p3, i);
}

// Fills the registered list only; route queries read the points cached from Waypoints in onCreate.
void Vel_WaypointCircuit::AssignWaypoints() {
    const auto children = currentChildren();
    waypointList.items.assign(children.begin(), children.end());
}
