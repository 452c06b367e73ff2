// Cut-out margins reported by the platform from its own thread reach the game through SDL's input
// source, as the Android activity's window insets do.
#include <gtest/gtest.h>

#include <SDL.h>

#include <thread>
#include <variant>

#include "engine/input/PlatformSafeArea.h"
#include "engine/input/SdlInputSource.h"

using namespace engine;

TEST(PlatformSafeArea, AReportFromAnotherThreadArrivesOnceAsTheLatestMargins) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    std::thread platform([] {
        reportSafeArea({10, 0, 0, 0});
        reportSafeArea({88, 0, 24, 0});  // the newer report wins: a rotation since
    });
    platform.join();
    {
        SdlInputSource source;
        std::vector<InputEvent> events;
        source.poll(events);
        ASSERT_EQ(events.size(), 1u);
        const auto* area = std::get_if<SafeAreaEvent>(&events[0]);
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->insets.left, 88);
        EXPECT_EQ(area->insets.right, 24);
        events.clear();
        source.poll(events);
        EXPECT_TRUE(events.empty()) << "a report is handed over once";
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
