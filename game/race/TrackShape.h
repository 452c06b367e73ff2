#pragma once
// The cross-section of a race track, in metres from the centre line: asphalt, kerbs, a run-off
// strip and barriers on both sides.
struct TrackShape {
    float roadWidth = 12;
    float kerbWidth = 1.2f;
    float runOff = 3;
    float barrierHeight = 1.1f;
    float barrierThickness = 0.6f;

    float roadHalf() const { return roadWidth * 0.5f; }
    float kerbOuter() const { return roadHalf() + kerbWidth; }
    // The inner face of each barrier.
    float barrierOffset() const { return kerbOuter() + runOff; }
    float outerEdge() const { return barrierOffset() + barrierThickness; }
};
