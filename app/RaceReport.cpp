/*
 * Formats race results as text tables or JSON, and carries single results between processes as
 * one-line JSON. Both summaries take their figures per car from summarise, and raceJson builds the
 * object used for the printed document as well as for the worker's line. raceFromJsonLine reads
 * back what raceToJsonLine wrote, so the key names on the two sides have to change together.
 */
#include "app/RaceReport.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace {

// The width is a minimum: fixed(83.456, 8) gives three spaces and "83.46", while a longer number
// pushes the rest of its row to the right. snprintf cuts the text at 31 characters.
std::string fixed(double value, int width) {
    char text[32];
    std::snprintf(text, sizeof text, "%*.2f", width, value);
    return text;
}

std::string whole(int value, int width) {
    char text[32];
    std::snprintf(text, sizeof text, "%*d", width, value);
    return text;
}

// Fills up on the right and never shortens, so a long name keeps its full text and shifts its row.
// The width counts bytes, not visible letters.
std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

// One car's totals over several races. The laps of these races are pooled, so a race with more
// completed laps weighs more in the mean.
struct CarSummary {
    std::string name;
    int wins = 0;
    int races = 0;
    std::vector<float> laps;
    double mean() const {
        double sum = 0;
        for (float l : laps) sum += l;
        return laps.empty() ? 0 : sum / static_cast<double>(laps.size());
    }
    // The sample standard deviation, dividing by n - 1, which is why fewer than two laps give 0.
    // Laps of 60, 62 and 64 have the mean 62 and squares 4 + 0 + 4 = 8, so the spread is the root
    // of 8 / 2, which is 2.
    double spread() const {
        if (laps.size() < 2) return 0;
        const double m = mean();
        double sum = 0;
        for (float l : laps) sum += (l - m) * (l - m);
        return std::sqrt(sum / static_cast<double>(laps.size() - 1));
    }
};

// Keyed by the racer's number, so the summary rows come out in that order and not by success. A
// car that did not finish has place 0: the race counts against its win rate, and the laps it
// completed still enter the mean.
std::map<int, CarSummary> summarise(const std::vector<RaceResult>& races) {
    std::map<int, CarSummary> cars;
    for (const RaceResult& race : races)
        for (const RacerResult& r : race.racers) {
            CarSummary& car = cars[r.racer];
            car.name = r.name;
            ++car.races;
            if (r.place == 1) ++car.wins;
            car.laps.insert(car.laps.end(), r.laps.begin(), r.laps.end());
        }
    return cars;
}

nlohmann::json raceJson(const RaceResult& race) {
    nlohmann::json racers = nlohmann::json::array();
    for (const RacerResult& r : race.racers)
        racers.push_back({{"place", r.place}, {"car", r.racer}, {"name", r.name}, {"time", r.time}, {"laps", r.laps},
                          {"bestLap", r.bestLap()}});
    const RaceSetup& s = race.setup;
    return {{"track", s.track}, {"cars", s.cars}, {"laps", s.laps}, {"difficulty", s.difficulty}, {"seed", s.seed},
            {"finished", race.finished}, {"simulatedSeconds", race.simulatedSeconds}, {"results", racers}};
}

RacerResult racerFromJson(const nlohmann::json& j) {
    // The values follow the order of the fields in RacerResult, so reordering that struct means
    // reordering them here. A missing key makes at() throw, which raceFromJsonLine catches.
    return {j.at("car").get<int>(), j.at("name").get<std::string>(), j.at("place").get<int>(), j.at("time").get<float>(),
            j.at("laps").get<std::vector<float>>()};
}

}  // namespace

void printRaceTable(const RaceResult& race, std::ostream& out) {
    const RaceSetup& s = race.setup;
    out << s.track << ", " << s.cars << " cars, " << s.laps << " laps, difficulty " << s.difficulty << ", seed " << s.seed
        << (race.finished ? "" : " (not every car finished)") << "\n";
    out << "place  car  " << padded("racer", 20) << "    time";
    for (int lap = 1; lap <= s.laps; ++lap) out << "   lap " << lap;
    out << "    best\n";
    for (const RacerResult& r : race.racers) {
        out << (r.place ? whole(r.place, 5) : std::string("  DNF"));
        out << "  " << padded(std::to_string(r.racer), 3) << "  " << padded(r.name, 20) << fixed(r.time, 8);
        for (float lap : r.laps) out << fixed(lap, 8);
        // Dashes as wide as a lap time keep the best lap under its heading: a car with 1 lap of 3
        // gets two of them.
        for (std::size_t missing = r.laps.size(); missing < static_cast<std::size_t>(s.laps); ++missing) out << "       -";
        out << fixed(r.bestLap(), 8) << "\n";
    }
}

void printRaceSummary(const std::vector<RaceResult>& races, std::ostream& out) {
    out << races.size() << " races\n";
    out << "car  " << padded("racer", 20) << "  wins  win rate  mean lap  spread\n";
    for (const auto& [racer, car] : summarise(races)) {
        out << padded(std::to_string(racer), 3) << "  " << padded(car.name, 20) << whole(car.wins, 6)
            << fixed(100.0 * car.wins / std::max(car.races, 1), 9) << "%" << fixed(car.mean(), 9) << fixed(car.spread(), 8)
            << "\n";
    }
}

void printRacesJson(const std::vector<RaceResult>& races, std::ostream& out) {
    if (races.size() == 1) {
        out << raceJson(races.front()).dump(2) << "\n";
        return;
    }
    nlohmann::json all = nlohmann::json::array();
    for (const RaceResult& race : races) all.push_back(raceJson(race));
    nlohmann::json summary = nlohmann::json::array();
    for (const auto& [racer, car] : summarise(races))
        summary.push_back({{"car", racer}, {"name", car.name}, {"wins", car.wins}, {"winRate", static_cast<double>(car.wins) / std::max(car.races, 1)},
                           {"meanLap", car.mean()}, {"lapSpread", car.spread()}});
    out << nlohmann::json{{"races", all}, {"summary", summary}}.dump(2) << "\n";
}

std::string raceToJsonLine(const RaceResult& race) {
    nlohmann::json j = raceJson(race);
    // These two keys are added for the worker's line alone. The printed JSON leaves them out, and
    // wallSeconds would differ from run to run there.
    j["loaded"] = race.loaded;
    j["wallSeconds"] = race.wallSeconds;
    return j.dump();
}

// A line that cannot be read leaves the race marked as not loaded.
RaceResult raceFromJsonLine(const std::string& line, const RaceSetup& setup) {
    // The setup comes from the caller, not from the line, which does not carry the asset
    // directory.
    RaceResult race{setup};
    try {
        const nlohmann::json j = nlohmann::json::parse(line);
        race.loaded = j.at("loaded").get<bool>();
        race.finished = j.at("finished").get<bool>();
        race.simulatedSeconds = j.at("simulatedSeconds").get<double>();
        race.wallSeconds = j.at("wallSeconds").get<double>();
        for (const nlohmann::json& r : j.at("results")) race.racers.push_back(racerFromJson(r));
    } catch (const nlohmann::json::exception&) {
        // Reading may have failed halfway with some fields and racers already filled in, so the
        // result starts afresh with loaded at false.
        race = RaceResult{setup};
    }
    return race;
}
