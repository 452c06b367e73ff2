// The handling table: every car of the roster with every upgrade at level 0 and at level 9, as
// counters: zero_to_100_s, top_speed_kmh, braking_100_m, grip_g (steady cornering), turning_circle_m
// (across, at walking pace), turn_in_deg (how far the path turns in half a second of full steering
// at 80 km/h) and lean_deg (the most the body leans at full lock at any speed). The time is that of
// the whole trial set.
#include <benchmark/benchmark.h>

#include <cmath>

#include "HandlingFigures.h"

namespace vehicletest {
namespace {

void BM_Handling(benchmark::State& state) {
    const int car = static_cast<int>(state.range(0));
    const int level = static_cast<int>(state.range(1));
    for (auto _ : state) {
        const HandlingFigures f = measureHandling(car, UpgradeLevels::all(level));
        state.counters["zero_to_100_s"] = f.zeroTo100;
        state.counters["top_speed_kmh"] = f.topSpeed;
        state.counters["braking_100_m"] = f.brakingFrom100;
        state.counters["grip_g"] = f.corneringGrip;
        state.counters["turning_circle_m"] = f.turningCircle;
        state.counters["turn_in_deg"] = f.turnIn;
        state.counters["lean_deg"] = std::acos(std::fmin(1.0f, f.lowestUprightness)) * 180 / 3.14159265f;
        state.SetLabel(f.car + " level " + std::to_string(level));
    }
}
BENCHMARK(BM_Handling)->ArgsProduct({benchmark::CreateDenseRange(0, 9, 1), {0, 9}})->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vehicletest
