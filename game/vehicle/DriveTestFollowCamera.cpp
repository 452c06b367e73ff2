/*
 * Searches for the target by name until it is found, then eases the camera to a point behind its
 * level heading and aims it from there.
 */
#include "game/vehicle/DriveTestFollowCamera.h"

#include <cmath>

#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/MathUtil.h"

LANEWAY_COMPONENT(DriveTestFollowCamera) {
    t.field("targetName", &DriveTestFollowCamera::targetName);
    t.field("distance", &DriveTestFollowCamera::distance);
    t.field("height", &DriveTestFollowCamera::height);
    t.field("lookHeight", &DriveTestFollowCamera::lookHeight);
    t.field("follow", &DriveTestFollowCamera::follow);
}

void DriveTestFollowCamera::onLateUpdate() {
    if (!target_) target_ = scene().find(targetName);
    if (!target_) return;
    const engine::Transform& car = target_->transform();
    engine::Vector3 heading = car.forward();
    heading.y = 0;
    // With the height dropped, a slope does not tilt the camera's offset. A car pointing straight
    // up or down leaves almost no heading, so the world's forward stands in.
    heading = heading.sqrLength() > 1e-6f ? heading.normalized() : engine::Vector3::forward();
    const engine::Vector3 wanted = car.position() - heading * distance + engine::Vector3::up() * height;
    // Exponential easing does not depend on the frame rate: with follow at 5, a frame of 0.02
    // seconds covers about 9.5% of the gap, and two of them cover as much as one of 0.04.
    const float blend = 1 - std::exp(-follow * time().deltaTime());
    transform().setPosition(engine::lerp(transform().position(), wanted, blend));
    transform().lookAt(car.position() + engine::Vector3::up() * lookHeight);
}
