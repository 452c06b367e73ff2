#pragma once
// The obstacle sensing of a computer racer: hands the shared settings to its 24 ray sensors every
// frame, switches them on and off, and gathers their latest results into the tables the driver reads.
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/RayNeighbourhood.h"
#include "game/persistence/RaceData.h"
#include "game/race/SensorTables.h"

class Vel_AIDetection : public engine::Component {
public:
    float updateInterval = 0.1f;
    Switch enableSensors = Switch::Off;
    bool enabledSensors = false;
    Switch showGizmos = Switch::Off;  // not consulted
    bool showGizmo = false;
    Switch showDebugs = Switch::Off;  // not consulted
    bool showDebug = false;
    engine::LayerMask detectMask;
    Sensors sensors;
    SensorHits sensorHits;
    SensorHitDistance sensorHitDistance;
    SensorHitTag sensorHitTag;
    SensorHitLayer sensorHitLayer;
    SensorLength sensorLength;
    engine::Ref<engine::SceneObject> forwardAreaDetector;
    bool forwardObstacle = false;

    void onEnable() override;
    void onUpdate() override;

    // What the enabled sensors' rays may hit, gathered at the first call in a frame; the sensors cast
    // against it (one broadphase query per car instead of one per ray).
    const engine::RayNeighbourhood& neighbourhood();

private:
    void matchSensorSwitch();
    void handDownSettings();
    void gatherResults();

    engine::RayNeighbourhood neighbourhood_;
    long gatheredFrame_ = -1;
    // Whether a sensor may have cast since the results were last gathered: each cast through this
    // sensing asks for its neighbourhood, and a sensor just handed this sensing may have cast before.
    // The sensors cast every updateInterval, so most frames have nothing to gather.
    bool castsUngathered_ = true;
};
