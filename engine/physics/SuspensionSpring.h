#pragma once
// The spring and damper of a wheel's suspension. The spring pushes with
// spring * (compression - targetPosition * suspensionDistance) newtons, the damper adds
// damper * (compression speed); together they never pull. targetPosition 0 is full extension,
// 1 full compression.
namespace engine {

struct SuspensionSpring {
    float spring = 35000;
    float damper = 4500;
    float targetPosition = 0.5f;
};

}  // namespace engine
