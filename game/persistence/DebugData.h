#pragma once
// Debug switches. The URLs and version are for the authoring tools; nothing reads them while playing.
#include <string>

struct DebugData {
    bool launchWindow = false;
    std::string tutorialURL;
    std::string documentationURL;
    std::string supportURL;
    std::string projectVersion;
    bool fpsCounter = false;  // show the frame-rate counter
};
