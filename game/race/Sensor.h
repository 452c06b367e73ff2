#pragma once
// One ray sensor of a computer racer: every updateInterval seconds it casts a ray along its own
// forward axis, at most sensorLength long, and records whether, how far and what it hit.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

class Vel_AIDetection;
namespace engine {
class Time;
}

class Sensor : public engine::Component {
public:
    float updateInterval = 0.5f;
    bool sensorHit = false;
    float sensorHitDistance = 0;
    std::string sensorHitTag;
    std::string sensorHitLayer;
    float sensorLength = 0;
    engine::LayerMask detectMask;
    engine::Color gizmoColor = engine::Color::white();
    float gizmoSize = 0;
    bool showGizmos = false;
    bool showDebugs = false;
    engine::Vector3 pos;
    float timeleft = 0;

    // The obstacle sensing this sensor belongs to, which gathers what its rays may hit once a frame.
    engine::Ref<Vel_AIDetection> sensing;
    // Set by each cast, cleared by the sensing when it has copied the results.
    bool unread = true;

    // The ray's origin and direction as the transform now stands. All of a car's sensors cast in the
    // same frame and its sensing reads every ray first to bound them, so the pose is kept until the
    // transform moves (its pose version changes) rather than worked out twice.
    struct Ray {
        engine::Vector3 origin;
        engine::Vector3 direction;
    };
    Ray currentRay();

    void onCreate() override;
    void onUpdate() override;

private:
    void cast();

    // Every sensor of every car counts down every frame: the engine's clock is looked up once.
    const engine::Time* clock_ = nullptr;

    Ray ray_;
    std::uint32_t rayPoseVersion_ = 0;
    bool rayKnown_ = false;
};
