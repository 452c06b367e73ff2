#pragma once
// The closed route of a race track through the waypoints (the children of this object, in sibling
// order), sampled at any distance along it: Catmull-Rom smoothed or straight. Positions and
// cumulative distances are cached once, when the component is created.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"

class Vel_WaypointCircuit : public engine::Component {
public:
    struct RoutePoint {
        engine::Vector3 position;
        engine::Vector3 direction;
        RoutePoint() = default;
        RoutePoint(engine::Vector3 position, engine::Vector3 direction) : position(position), direction(direction) {}
    };

    struct WaypointList {
        engine::Ref<Vel_WaypointCircuit> circuit;
        std::vector<engine::Ref<engine::SceneObject>> items;
    };

    bool closeRoute = false;  // kept for authoring: the route always wraps
    WaypointList waypointList;
    bool smoothRoute = true;
    int numPoints = 0;
    std::vector<engine::Vector3> points;
    std::vector<float> distances;
    float editorVisualisationSubsteps = 100;
    float Length = 0;
    std::vector<engine::Ref<engine::SceneObject>> Waypoints;
    // Scratch state of the latest position query.
    int p0n = 0, p1n = 0, p2n = 0, p3n = 0;
    float i = 0;
    engine::Vector3 P0, P1, P2, P3;

    // Both throw std::logic_error on a circuit of fewer than two waypoints.
    RoutePoint GetRoutePoint(float dist);
    engine::Vector3 GetRoutePosition(float dist);
    // Copies the current children into waypointList.items (authoring).
    void AssignWaypoints();

    static engine::Vector3 CatmullRom(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3,
                                      float i);

    void onCreate() override;

private:
    void CachePositionsAndDistances();
    std::vector<engine::Ref<engine::SceneObject>> currentChildren() const;
    float wrapped(float dist) const;
    int firstPointAtOrBeyond(float d);
    bool distancesRise_ = false;  // the cached distances only ever grow (no waypoint was missing)
    // The latest answer of firstPointAtOrBeyond: a route point's second position, a tenth of a metre
    // on, almost always lies in the same span.
    int lastPointFound_ = 0;
};
