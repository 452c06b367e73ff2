// A short run of the wrong-way soak (the full twenty minutes per track: bench/race/race_soak).
#include <gtest/gtest.h>

#include "tests/race/RaceSoak.h"

namespace {
#ifdef LANEWAY_SANITIZED
constexpr float kSeconds = 20;
#else
constexpr float kSeconds = 90;
#endif

TEST(RaceSoak, NoComputerCarDrivesAgainstTheCourseForLong) {
    const auto result = race::soak::soakRace("Race1", 8, 2, kSeconds);
    ASSERT_TRUE(result.loaded);
    ASSERT_EQ(result.cars.size(), 8u);
    for (const auto& car : result.cars) EXPECT_LE(car.longestWrongWay, 10.0f) << car.name;
}
}  // namespace
