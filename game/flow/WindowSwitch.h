#pragma once
// Lets a button show, hide or flip any window: put it on the window and name its operations in the
// button's click list (dialog close buttons, "back" buttons that no game component owns).
#include "engine/core/Component.h"

class WindowSwitch : public engine::Component {
public:
    void Show();
    void Hide();
    void Toggle();
};
