#pragma once
// The look-back button: held, it shows the rear view through the scene's look-back control (the
// free-drive camera switching or the race scene flow, whichever the scene has).
#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"
#include "game/common/HandOverRef.h"
#include "game/common/LookBackControl.h"

class ButtonController : public engine::Component, public engine::PointerHandler {
public:
    // Found at start; none leaves the button harmless.
    HandOverRef<LookBackControl> lookBack;

    void onStart() override;
    void onPointerDown(const engine::PointerEvent&) override;
    void onPointerUp(const engine::PointerEvent&) override;
};
