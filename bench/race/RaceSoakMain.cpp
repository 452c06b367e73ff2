// Twenty simulated minutes of an eight-car race on every track at difficulty 2 (or MINUTES):
// no car may drive against the course for more than 10 s at a time. Exits 1 when one does.
//   build/release/bench/race/race_soak [MINUTES]
#include <cstdio>
#include <cstdlib>

#include "tests/race/RaceSoak.h"

int main(int argc, char** argv) {
    const float minutes = argc > 1 ? std::strtof(argv[1], nullptr) : 20;
    constexpr float kLongestAllowed = 10;
    bool held = true;
    for (const char* track : {"Race1", "Race2", "Race3"}) {
        const auto result = race::soak::soakRace(track, 8, 2, minutes * 60);
        if (!result.loaded) {
            std::printf("%s: cannot be loaded\n", track);
            return 1;
        }
        std::printf("%s, %.0f s:\n", track, result.simulatedSeconds);
        for (const auto& car : result.cars)
            std::printf("  %-12s longest wrong way %5.1f s, in all %6.1f s, put back %d times\n", car.name.c_str(),
                        car.longestWrongWay, car.wrongWayTotal, car.placedBack);
        held = held && result.longestWrongWay() <= kLongestAllowed;
    }
    std::printf(held ? "no car drove against the course for more than 10 s\n" : "FAILED: a car drove the wrong way\n");
    return held ? 0 : 1;
}
