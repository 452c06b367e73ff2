/*
 * Runs the race subcommand: its words become options, the options become one setup per race, and
 * the races run in this process or in worker processes. Results are printed after all races are
 * back and have been checked, so a race that could not be loaded leaves the output stream empty.
 * The timing line goes to the error stream.
 */
#include "app/RaceCommand.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "app/RaceReport.h"
#include "app/RaceRun.h"
#include "app/RaceWorkers.h"

namespace {

struct RaceOptions {
    // The template that each race copies; the copies differ in their seeds alone.
    RaceSetup setup;
    int races = 1;
    int jobs = 1;
    bool json = false;
};

constexpr const char* kUsage =
    "usage: laneway race [--track Race1] [--cars 5] [--laps 3] [--difficulty 2] [--seed N] [--car K] [--json]\n"
    "                    [--races M [--jobs J]]\n";

std::optional<RaceOptions> parse(const std::vector<std::string>& words, std::ostream& err) {
    RaceOptions o;
    // Starts at 1 because words[0] is the subcommand's own name.
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "--json") {
            o.json = true;
            continue;
        }
        // From here on a word must be an option with a value behind it. A last word without one is
        // reported by its shape: "--cars" needs a value, "fast" is an unknown word.
        if (i + 1 >= words.size()) {
            err << "laneway race: " << (word.rfind("--", 0) == 0 ? word + " needs a value" : "unknown word \"" + word + "\"") << "\n";
            return std::nullopt;
        }
        const std::string& value = words[++i];
        try {
            std::size_t used = 0;
            // std::stoll alone would read "3x" as 3, so the count of used characters must match
            // the whole text. The exception thrown here for "3x" or "-1" joins std::stoll's own in
            // the catch below, and they share one message.
            auto number = [&] {
                const long long n = std::stoll(value, &used);
                if (used != value.size() || n < 0) throw std::invalid_argument(value);
                return n;
            };
            if (word == "--track") o.setup.track = value;
            else if (word == "--cars") o.setup.cars = static_cast<int>(number());
            else if (word == "--laps") o.setup.laps = static_cast<int>(number());
            else if (word == "--difficulty") o.setup.difficulty = static_cast<int>(number());
            else if (word == "--seed") o.setup.seed = static_cast<std::uint64_t>(number());
            else if (word == "--car") o.setup.car = static_cast<int>(number());
            else if (word == "--races") o.races = static_cast<int>(number());
            else if (word == "--jobs") o.jobs = static_cast<int>(number());
            else {
                err << "laneway race: unknown option " << word << "\n";
                return std::nullopt;
            }
        } catch (const std::exception&) {
            err << "laneway race: " << word << " needs a whole number, not \"" << value << "\"\n";
            return std::nullopt;
        }
    }
    // Difficulty needs no lower check, since number() has already refused negative values and 0 is
    // a valid choice.
    if (o.setup.cars < 1 || o.setup.laps < 1 || o.races < 1 || o.jobs < 1 || o.setup.difficulty > 3) {
        err << "laneway race: cars, laps, races and jobs start at 1; difficulty is 1 (easy), 2 (normal), 3 (hard) or 0 (cars unscaled)\n";
        return std::nullopt;
    }
    return o;
}

}  // namespace

int runRaceCommand(const std::vector<std::string>& words, const std::filesystem::path& assetDir, std::ostream& out,
                   std::ostream& err) {
    std::optional<RaceOptions> options = parse(words, err);
    if (!options) {
        err << kUsage;
        return 2;
    }
    options->setup.assetDir = assetDir;
    const auto started = std::chrono::steady_clock::now();
    std::vector<RaceSetup> setups;
    for (int k = 0; k < options->races; ++k) {
        setups.push_back(options->setup);
        // Race k gets the seed N + k, so one race of a series can be repeated alone: "--seed 7
        // --races 3" uses 7, 8 and 9, and the third race has the same setup as a single one with
        // "--seed 9".
        setups.back().seed += static_cast<std::uint64_t>(k);
    }
    std::vector<RaceResult> races;
    // One job or one race needs no worker process. Otherwise the workers are capped at the number
    // of races: 3 races with 8 jobs start 3 workers.
    if (options->jobs == 1 || setups.size() == 1)
        for (const RaceSetup& setup : setups) races.push_back(runRace(setup));
    else
        races = runRacesInWorkers(setups, std::min<int>(options->jobs, static_cast<int>(setups.size())));
    // One unloaded race fails the whole command. This also catches a worker's result that could
    // not be read back, since it is marked as not loaded.
    for (const RaceResult& race : races)
        if (!race.loaded) {
            err << "laneway race: \"" << race.setup.track << "\" cannot be raced\n";
            return 1;
        }
    // Taken before the results are printed, so formatting does not count towards the reported
    // speed.
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (options->json) {
        printRacesJson(races, out);
    } else {
        for (const RaceResult& race : races) {
            printRaceTable(race, out);
            out << "\n";
        }
        if (races.size() > 1) printRaceSummary(races, out);
    }
    double simulated = 0;
    for (const RaceResult& race : races) simulated += race.simulatedSeconds;
    // With several workers the simulated seconds add up while the wall clock is shared: 4 races of
    // 150 s done in 5 s make 600 / 5 = 120x. The cast drops the fraction.
    err << "laneway race: " << races.size() << (races.size() == 1 ? " race, " : " races, ") << simulated
        << " s simulated in " << wall << " s (" << static_cast<long>(simulated / wall) << "x real time)\n";
    return 0;
}
