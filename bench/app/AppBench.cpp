// The laneway executable as a player or a tool starts it, each run a whole process: the time to the
// first frame of the start scene and its peak memory with the clip cache warm, and whole races through
// the race command in simulated seconds per wall-clock second.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

struct ProcessRun {
    double wallSeconds = 0;
    double cpuSeconds = 0;  // user and system: what the run costs on a busy machine too
    long peakKilobytes = 0;
    int status = -1;
    std::string output;
};

// Runs laneway with the words and keeps what it printed on its output stream.
ProcessRun runLaneway(std::vector<std::string> words) {
    const auto outputFile = std::filesystem::temp_directory_path() / ("laneway-bench-out-" + std::to_string(getpid()));
    words.insert(words.begin(), LANEWAY_EXECUTABLE);
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        std::freopen(outputFile.c_str(), "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    ProcessRun run;
    rusage usage{};
    wait4(child, &run.status, 0, &usage);
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakKilobytes = usage.ru_maxrss;
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec); };
    run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    std::ifstream in(outputFile);
    run.output.assign(std::istreambuf_iterator<char>(in), {});
    std::filesystem::remove(outputFile);
    return run;
}

std::string scratchDataDirectory() {
    const auto dir = std::filesystem::temp_directory_path() / ("laneway-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return dir.string();
}

// Process start to the end of the first StartGame frame, the cache warmed by a run before timing.
void StartGameFirstFrameWarmCache(benchmark::State& state) {
    const std::string data = scratchDataDirectory();
    const std::vector<std::string> words = {"--headless", "--scene", "StartGame", "--seconds", "0.0167", "--data-dir", data};
    runLaneway(words);
    long peak = 0;
    double wall = 0;
    double cpu = 0;
    for (auto _ : state) {
        const ProcessRun run = runLaneway(words);
        state.SetIterationTime(run.wallSeconds);
        wall += run.wallSeconds;
        cpu += run.cpuSeconds;
        peak = std::max(peak, run.peakKilobytes);
    }
    state.counters["first_frame_ms"] = 1000 * wall / static_cast<double>(state.iterations());
    state.counters["first_frame_cpu_ms"] = 1000 * cpu / static_cast<double>(state.iterations());
    state.counters["peak_MiB"] = static_cast<double>(peak) / 1024;
}
BENCHMARK(StartGameFirstFrameWarmCache)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// Ten seconds of the start scene: its peak memory while the showroom runs.
void StartGamePeakMemory(benchmark::State& state) {
    const std::string data = scratchDataDirectory();
    long peak = 0;
    for (auto _ : state) peak = std::max(peak, runLaneway({"--headless", "--scene", "StartGame", "--seconds", "10", "--data-dir", data}).peakKilobytes);
    state.counters["peak_MiB"] = static_cast<double>(peak) / 1024;
}
BENCHMARK(StartGamePeakMemory)->Iterations(3)->Unit(benchmark::kMillisecond);

// A whole 5-car, 3-lap race, whole process: simulated seconds per wall-clock second on one core.
void RaceCommandWholeProcess(benchmark::State& state) {
    const std::string track = "Race" + std::to_string(state.range(0));
    double simulated = 0;
    double wall = 0;
    double cpu = 0;
    for (auto _ : state) {
        const ProcessRun run =
            runLaneway({"race", "--track", track, "--cars", "5", "--laps", "3", "--difficulty", "2", "--seed", "1", "--json"});
        state.SetIterationTime(run.wallSeconds);
        wall += run.wallSeconds;
        cpu += run.cpuSeconds;
        simulated += nlohmann::json::parse(run.output).at("simulatedSeconds").get<double>();
    }
    state.counters["simulated_s"] = simulated / static_cast<double>(state.iterations());
    state.counters["sim_per_wall"] = simulated / wall;
    state.counters["sim_per_cpu"] = simulated / cpu;
}
BENCHMARK(RaceCommandWholeProcess)->DenseRange(1, 3)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

// Eight 1-lap races through --races 8 --jobs J: races per second, to compare J = 1, 2 and 4 (the
// workers scale when the machine has that many idle cores).
void RaceCommandJobs(benchmark::State& state) {
    const std::string jobs = std::to_string(state.range(0));
    double wall = 0;
    for (auto _ : state) {
        const ProcessRun run = runLaneway({"race", "--track", "Race1", "--cars", "5", "--laps", "1", "--races", "8", "--jobs", jobs});
        state.SetIterationTime(run.wallSeconds);
        wall += run.wallSeconds;
    }
    state.counters["races_per_s"] = 8.0 * static_cast<double>(state.iterations()) / wall;
}
BENCHMARK(RaceCommandJobs)->Arg(1)->Arg(2)->Arg(4)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
