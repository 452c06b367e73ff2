#pragma once
// A Settings switch kept in the preference store: the Toggle on the same object shows the stored
// int `key` (any value but 0 is on; `defaultOn` when absent), and Store writes 1 or 0 when it flips.
#include <string>

#include "engine/core/Component.h"

class PreferenceToggle : public engine::Component {
public:
    std::string key;
    bool defaultOn = true;

    void Store();

    void onEnable() override;
};
