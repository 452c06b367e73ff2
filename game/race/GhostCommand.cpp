/*
 * Runs the ghost subcommands against a store opened on the data directory. runGhostCommand looks
 * for the table row whose name and word count both match, opens the store only then, and passes
 * the whole argument list on, so a file name sits at args[1]. Results go to out and complaints to
 * err, and what the row's function returns becomes the exit code.
 */
#include "game/race/GhostCommand.h"

#include <cstdio>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/WholeFile.h"
#include "game/race/GhostLapJson.h"
#include "game/race/GhostLapStore.h"

namespace {
constexpr int done = 0;
constexpr int failed = 1;
constexpr int usageError = 2;
constexpr const char* usage = "usage: laneway ghost list | export FILE | import FILE | clear\n";

struct Session {
    GhostLapStore& store;
    std::ostream& out;
    std::ostream& err;
};

// Rounds to milliseconds and keeps trailing zeros: 61.2 prints as "61.200".
std::string seconds(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

int list(const std::vector<std::string>&, Session& session) {
    // Names go out as JSON strings, so a tab or newline inside one is escaped and cannot break the
    // tab-separated columns.
    for (const GhostLap& lap : session.store.all())
        session.out << nlohmann::json(lap.track).dump() << '\t' << nlohmann::json(lap.car).dump() << '\t'
                    << seconds(lap.lapTime) << '\t' << lap.samples.size() << " samples\n";
    return done;
}

int exportTo(const std::vector<std::string>& args, Session& session) {
    if (engine::writeWholeFile(args[1], ghostLapsToJson(session.store.all()))) return done;
    session.err << "laneway ghost: cannot write " << args[1] << '\n';
    return failed;
}

int importFrom(const std::vector<std::string>& args, Session& session) {
    const std::optional<std::string> text = engine::readWholeFile(args[1]);
    if (!text) {
        session.err << "laneway ghost: cannot read " << args[1] << '\n';
        return failed;
    }
    try {
        // The whole file is parsed and checked before putAll runs, so a bad lap throws while the
        // store is still untouched; the "nothing was changed" message below relies on this order.
        const auto laps = ghostLapsFromJson(*text);
        // putAll carries on after a failed write, so some laps may already be on disk when this
        // reports failure.
        if (!session.store.putAll(laps)) {
            session.err << "laneway ghost: the laps could not all be saved (see the log above)\n";
            return failed;
        }
        session.out << "imported " << laps.size() << " ghost laps\n";
        return done;
    } catch (const BadGhostLap& error) {
        session.err << "laneway ghost: " << args[1] << ": " << error.what() << "; nothing was changed\n";
        return failed;
    }
}

int clear(const std::vector<std::string>&, Session& session) {
    if (session.store.clear()) return done;
    session.err << "laneway ghost: some laps could not be removed\n";
    return failed;
}

struct Subcommand {
    std::string_view name;
    size_t wordCount;  // including the subcommand's own name
    int (*run)(const std::vector<std::string>& args, Session& session);
};

constexpr Subcommand subcommands[] = {
    {"list", 1, list}, {"export", 2, exportTo}, {"import", 2, importFrom}, {"clear", 1, clear},
};
}  // namespace

int runGhostCommand(const std::vector<std::string>& args, const std::filesystem::path& dataDir, std::ostream& out,
                    std::ostream& err) {
    for (const auto& subcommand : subcommands) {
        // The word count is what lets exportTo and importFrom read args[1] without checking:
        // "export" with no file has 1 word, not 2, matches no row and ends at the usage text.
        if (args.empty() || subcommand.name != args[0] || subcommand.wordCount != args.size()) continue;
        GhostLapStore store(ghostDirectory(dataDir));
        Session session{store, out, err};
        return subcommand.run(args, session);
    }
    err << usage;
    return usageError;
}
