// Cost of one write (a committed SQLite transaction in WAL mode) and of one read (from memory).
// Goals: a write under 100 us, a read under 200 ns. Each figure is the median of the repetitions.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"

namespace {
namespace fs = std::filesystem;

// A store on disk filled like a player's after some hours: every per-car and per-race key.
class FilledStore {
public:
    // The process id keeps two simultaneous runs apart, and clearing the directory first drops
    // leftovers of an earlier run. Within one process the path is the same each time, so only one
    // FilledStore may exist at once: a second would delete the first one's files.
    FilledStore() : directory_(fs::temp_directory_path() / ("laneway-prefs-bench-" + std::to_string(getpid()))) {
        fs::remove_all(directory_);
        store_ = engine::PreferenceStore::open(directory_ / "preferences.sqlite");
        std::vector<engine::PreferenceEntry> entries;
        for (int car = 0; car < 10; ++car) {
            for (const char* level : {"Top Speed", "Acceleration", "Brake Power", "Tire Traction", "Steer Sensitivity"}) {
                entries.push_back({std::string("Vehicle ") + level + " Level" + std::to_string(car), car});
            }
            // The group carries its own spaces, giving keys such as "Red 3" and "Red Neon Light
            // 3". Each car gets 5 levels, 20 colour parts and a lock, so ten cars and the currency
            // make 261 entries.
            for (const char* group : {" ", " Neon Light ", " Brake ", " Rim ", " Glass "}) {
                for (const char* component : {"Red", "Green", "Blue", "Alpha"}) {
                    entries.push_back({component + std::string(group) + std::to_string(car), 0.5f});
                }
            }
            entries.push_back({"Vehicle Lock" + std::to_string(car), std::string("UNLOCKED")});
        }
        entries.push_back({"Currency", 25000});
        store_->setAll(entries);
    }
    ~FilledStore() {
        // The store is let go before its directory is deleted, so its files are not removed from
        // under it.
        store_.reset();
        fs::remove_all(directory_);
    }
    engine::PreferenceStore& store() { return *store_; }

private:
    fs::path directory_;
    std::unique_ptr<engine::PreferenceStore> store_;
};

// Must be called before the timing loop: after SkipWithError the loop body does not run, so a
// store held only in memory yields an error instead of a flattering write time.
void checkPersistent(benchmark::State& state, const engine::PreferenceStore& store) {
    if (!store.isPersistent()) state.SkipWithError("the store could not be opened on disk");
}

void WriteInt(benchmark::State& state) {
    FilledStore filled;
    checkPersistent(state, filled.store());
    std::int32_t coins = 0;
    // Counting up makes each write carry a new value.
    for (auto _ : state) filled.store().setInt("Currency", ++coins);
}

void WriteString(benchmark::State& state) {
    FilledStore filled;
    checkPersistent(state, filled.store());
    bool unlocked = false;
    // The first write repeats the "UNLOCKED" put there by the fill; from then on the value changes
    // every time.
    for (auto _ : state) filled.store().setString("Vehicle Lock3", (unlocked = !unlocked) ? "UNLOCKED" : "LOCKED");
}

void ReadInt(benchmark::State& state) {
    FilledStore filled;
    // Built outside the loop so that making the string is not timed. The fill stored 7 under this
    // key, so the read finds an entry and does not fall back to 0.
    const std::string key = "Vehicle Steer Sensitivity Level7";
    for (auto _ : state) benchmark::DoNotOptimize(filled.store().getInt(key, 0));
}

void ReadFloat(benchmark::State& state) {
    FilledStore filled;
    const std::string key = "Alpha Glass 9";
    for (auto _ : state) benchmark::DoNotOptimize(filled.store().getFloat(key, 1.0f));
}

void ReadString(benchmark::State& state) {
    FilledStore filled;
    const std::string key = "Vehicle Lock3";
    for (auto _ : state) benchmark::DoNotOptimize(filled.store().getString(key, "LOCKED"));
}

void ReadAbsentKey(benchmark::State& state) {
    FilledStore filled;
    // The fill writes no such key, so this times the path that returns the caller's default.
    const std::string key = "Best Lap Time 2";
    for (auto _ : state) benchmark::DoNotOptimize(filled.store().getFloat(key, 9999.99f));
}

// Each repetition calls the benchmark function again and so works on a freshly filled store.
constexpr int repetitions = 7;
BENCHMARK(WriteInt)->Unit(benchmark::kMicrosecond)->Repetitions(repetitions)->DisplayAggregatesOnly();
BENCHMARK(WriteString)->Unit(benchmark::kMicrosecond)->Repetitions(repetitions)->DisplayAggregatesOnly();
BENCHMARK(ReadInt)->Repetitions(repetitions)->DisplayAggregatesOnly();
BENCHMARK(ReadFloat)->Repetitions(repetitions)->DisplayAggregatesOnly();
BENCHMARK(ReadString)->Repetitions(repetitions)->DisplayAggregatesOnly();
BENCHMARK(ReadAbsentKey)->Repetitions(repetitions)->DisplayAggregatesOnly();

}  // namespace

BENCHMARK_MAIN();
