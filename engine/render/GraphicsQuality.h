#pragma once
// The three graphics quality levels, "Low", "Medium" and "Ultra" (index 0..2), for the whole run.
// They change the sun's shadows, anti-aliasing, how far cameras draw, texture filtering and bloom. A level set without applying
// expensive changes keeps the current anti-aliasing until the next scene load.
#include <string>
#include <vector>

namespace engine {

struct QualityLevel {
    std::string name;
    int shadowMapSize;      // 0: no shadows
    float shadowDistance;   // metres from the camera that get shadows
    bool softShadows;       // filtered shadow edges
    int antiAliasing;       // multisample count, 0 for none
    float drawDistance;     // fraction of each camera's far clip that is drawn
    float textureAnisotropy;  // most anisotropic texture taps (1: plain mipmaps; costly in software)
    bool bloom;             // a glow round lights and the sun
};

class GraphicsQuality {
public:
    static int level();
    static void setLevel(int index, bool applyExpensiveChanges = true);
    static int levelCount();
    static const std::vector<std::string>& names();
    static const QualityLevel& current();
    // The multisample count in force (lags behind level() until applied).
    static int appliedAntiAliasing();
    static void applyPendingChanges();
};

}  // namespace engine
