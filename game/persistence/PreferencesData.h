#pragma once
// The run-time cache of every car's colours, one entry per car in each list. The garage fills it
// from the preference store at start and on every colour purchase; its authored content is unused.
#include <vector>

struct PreferencesData {
    std::vector<float> redValues;  // body
    std::vector<float> blueValues;
    std::vector<float> greenValues;
    std::vector<float> redGlowValues;  // neon
    std::vector<float> blueGlowValues;
    std::vector<float> greenGlowValues;
    std::vector<float> redGlassValues;  // glass
    std::vector<float> blueGlassValues;
    std::vector<float> greenGlassValues;
    std::vector<float> alphaGlassValues;
    std::vector<float> redBrakeValues;  // brake
    std::vector<float> blueBrakeValues;
    std::vector<float> greenBrakeValues;
    std::vector<float> redRimValues;  // rim
    std::vector<float> blueRimValues;
    std::vector<float> greenRimValues;
};
