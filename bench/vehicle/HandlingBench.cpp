// The handling figures of every car of the roster at upgrade level 0, as counters:
//   zero_to_100_s, top_speed (display unit) and its share of the promised top speed,
//   braking_100_m, u_turn_radius_m, and lean_at_top_deg (the most the body leans with full steering
//   at top speed). The time is that of the whole trial set.
#include <benchmark/benchmark.h>

#include <cmath>

#include "HandlingTrial.h"
#include "game/vehicle/Vel_CarController.h"

namespace vehicletest {
namespace {

void BM_Handling(benchmark::State& state) {
    const int car = static_cast<int>(state.range(0));
    for (auto _ : state) {
        HandlingTrial launch(car);
        state.counters["zero_to_100_s"] = launch.zeroTo100();
        const float top = launch.topSpeed();
        state.counters["top_speed"] = top;
        state.counters["top_share"] = top / launch.promisedTopSpeed();
        state.counters["braking_100_m"] = launch.brakingFrom100();
        HandlingTrial turn(car);
        state.counters["u_turn_radius_m"] = turn.uTurnRadius();
        HandlingTrial lean(car);
        state.counters["lean_at_top_deg"] =
            std::acos(lean.lowestUprightnessInAFullTurnAtTopSpeed()) * 180 / 3.14159265f;
        state.SetLabel(launch.carName());
    }
}
BENCHMARK(BM_Handling)->DenseRange(0, 9)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vehicletest
