/*
 * Checks how the on-screen controls are switched on: a choice stored by the player wins, and
 * without one the touch screen and the data decide together. Each case sets the device, the data
 * and the choice, then asks controlsOn() once. All three settings are shared by the whole process,
 * so the fixture clears them around a case to keep one from leaking into the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/input/TouchScreen.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/persistence/InputData.h"
#include "game/persistence/DesignData.h"
#include "game/persistence/OnScreenControls.h"

namespace {

struct ControlsCase {
    const char* name;
    bool touchScreen;
    std::optional<bool> choice;  // the player's Settings choice, when made
    bool dataHasThem;            // InputData.useMobileController
    bool on;
};

const ControlsCase kCases[] = {
    {"a touch screen shows them", true, std::nullopt, true, true},
    {"a desktop without one does not", false, std::nullopt, true, false},
    {"Settings turns them on without one", false, true, true, true},
    {"Settings turns them off on a touch screen", true, false, true, false},
    {"the data can leave them out by default", true, std::nullopt, false, false},
    {"Settings wins over the data", false, true, false, true},
};

void PrintTo(const ControlsCase& c, std::ostream* out) { *out << c.name; }

class OnScreenControls : public ::testing::TestWithParam<ControlsCase> {
protected:
    void SetUp() override { engine::installPreferences(nullptr); }
    void TearDown() override {
        engine::setTouchScreenPresent(std::nullopt);
        engine::installPreferences(nullptr);
        designdata::store().forget<InputData>();
    }
};

TEST_P(OnScreenControls, FollowTheDeviceUntilThePlayerChooses) {
    const ControlsCase& c = GetParam();
    engine::setTouchScreenPresent(c.touchScreen);
    // Works on a copy, so the shared InputData that get() hands out keeps its own value; the copy
    // stands in for it until TearDown forgets it.
    auto input = std::make_shared<InputData>(*designdata::get<InputData>());
    input->useMobileController = c.dataHasThem;
    designdata::store().provide(input);
    // An absent choice is not the same as a stored false: with a touch screen and willing data,
    // the first leaves the controls on and the second turns them off.
    if (c.choice) onscreen::storeChoice(*c.choice);
    EXPECT_EQ(onscreen::controlsOn(), c.on);
}

INSTANTIATE_TEST_SUITE_P(Cases, OnScreenControls, ::testing::ValuesIn(kCases));

}  // namespace
