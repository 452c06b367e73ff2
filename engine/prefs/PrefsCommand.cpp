/*
 * Runs one `prefs` subcommand against the store and turns its outcome into an exit code. The words
 * are matched against a table of handlers before any file is touched; the table entry also decides
 * whether the store is opened for writing or only to look. The chosen handler then gets the words
 * and a Session holding the store and both streams. Handlers check text before passing it to the
 * store, because a refused set() has no return value to tell them so.
 */
#include "engine/prefs/PrefsCommand.h"

#include <charconv>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Utf8.h"
#include "engine/core/WholeFile.h"
#include "engine/prefs/DataDirectory.h"
#include "engine/prefs/PreferenceFile.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {
namespace {
constexpr int done = 0;
constexpr int failed = 1;
constexpr int usageError = 2;
constexpr const char* usage =
    "usage: laneway prefs list | get KEY | set KEY int|float|string VALUE | export FILE | import FILE\n";

// Holds references only, so the store and both streams must outlive it; it lives for one
// runPrefsCommand call.
struct Session {
    PreferenceStore& store;
    std::ostream& out;
    std::ostream& err;
};

// Strings come back exactly as stored, without quotes, so `get` prints the bare value. Numbers
// take the shortest form that reads back to the same value.
std::string plainText(const PreferenceValue& value) {
    return std::visit([](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) return v;
        else {
            char text[32];
            // to_chars writes no terminating NUL, so the string is built from the start and the
            // returned end. 32 characters are ample: the longest int32, -2147483648, needs 11.
            return std::string(text, std::to_chars(text, text + sizeof text, v).ptr);
        }
    }, value);
}

// Quoted, so spaces, empty strings and line breaks stay visible in a listing; bytes that are not UTF-8
// (stored by an older build) as \xHH.
std::string quotedText(const std::string& text) { return nlohmann::json(escapeInvalidUtf8(text)).dump(); }

std::string listedText(const PreferenceValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? quotedText(*text) : plainText(value);
}

int refuseInvalidKey(const std::string& key, Session& session) {
    session.err << "laneway prefs: the key " << quotedText(key) << " is not valid UTF-8\n" << usage;
    return usageError;
}

// Called after a write, since a failed one shows only in isPersistent() turning false. It cannot
// detect a refused key or text, which leaves the store persistent, so the caller must have checked
// both beforehand.
int savedOrFailed(Session& session) {
    if (session.store.isPersistent()) return done;
    session.err << "laneway prefs: the change could not be saved (see the log above)\n";
    return failed;
}

int list(const std::vector<std::string>&, Session& session) {
    for (const auto& entry : session.store.keys()) {
        // Tabs separate the columns. A tab or line break inside a key or string is escaped by the
        // quoting, so each entry stays on one line with three columns.
        session.out << quotedText(entry.key) << '\t' << preferenceTypeName(typeOf(entry.value)) << '\t'
                    << listedText(entry.value) << '\n';
    }
    return done;
}

int get(const std::vector<std::string>& args, Session& session) {
    if (!isValidUtf8(args[1])) return refuseInvalidKey(args[1], session);
    if (const auto value = session.store.value(args[1])) {
        session.out << plainText(*value) << '\n';
        return done;
    }
    session.err << "laneway prefs: no key " << quotedText(args[1]) << '\n';
    return failed;
}

int set(const std::vector<std::string>& args, Session& session) {
    if (!isValidUtf8(args[1])) return refuseInvalidKey(args[1], session);
    const auto type = preferenceTypeFromName(args[2]);
    // An unknown type word and a text that does not fit its type both end as an empty value and
    // share the message below. For example, `set coins int 12x` is refused because of the x, and
    // `set coins long 12` because of the word long.
    const auto value = type ? parsePreferenceValue(*type, args[3]) : std::nullopt;
    if (!value) {
        session.err << "laneway prefs: " << quotedText(args[3]) << " is not a valid " << args[2]
                    << " value\n" << usage;
        return usageError;
    }
    session.store.set(args[1], *value);
    return savedOrFailed(session);
}

int exportTo(const std::vector<std::string>& args, Session& session) {
    if (writeWholeFile(args[1], preferencesToJson(session.store.keys()))) return done;
    session.err << "laneway prefs: cannot write " << args[1] << '\n';
    return failed;
}

// The whole file is parsed into entries before the store is changed, so a malformed file leaves
// the stored values as they were.
int importFrom(const std::vector<std::string>& args, Session& session) {
    const std::optional<std::string> text = readWholeFile(args[1]);
    if (!text) {
        session.err << "laneway prefs: cannot read " << args[1] << '\n';
        return failed;
    }
    std::vector<PreferenceEntry> entries;
    try {
        entries = preferencesFromJson(*text);
    } catch (const BadPreferenceFile& error) {
        session.err << "laneway prefs: " << args[1] << ": " << error.what() << "; nothing was changed\n";
        return failed;
    }
    // One transaction: either every entry was saved or none was.
    if (!session.store.setAll(entries) || !session.store.isPersistent()) {
        session.err << "laneway prefs: " << args[1] << " could not be saved (see the log above); nothing was imported\n";
        return failed;
    }
    session.out << "imported " << entries.size() << " preferences\n";
    return done;
}

// One row per subcommand. The handlers index args without checking its size, so wordCount must
// cover the highest index they use: set reads args[3] and therefore needs 4.
struct Subcommand {
    std::string_view name;
    size_t wordCount;  // including the subcommand's own name
    int (*run)(const std::vector<std::string>& args, Session& session);
    bool writes;  // only commands that write may create the store or move a damaged one aside
};

constexpr Subcommand subcommands[] = {
    {"list", 1, list, false},   {"get", 2, get, false},          {"set", 4, set, true},
    {"export", 2, exportTo, false}, {"import", 2, importFrom, true},
};

// Name and word count must both match, so `get` without a key finds nothing and leads to the usage
// text, as does an unquoted value of several words.
const Subcommand* findSubcommand(const std::vector<std::string>& args) {
    if (args.empty()) return nullptr;
    for (const auto& subcommand : subcommands) {
        if (subcommand.name == args[0] && subcommand.wordCount == args.size()) return &subcommand;
    }
    return nullptr;
}
}  // namespace

int runPrefsCommand(const std::vector<std::string>& args, const std::filesystem::path& dataDir, std::ostream& out,
                    std::ostream& err) {
    const Subcommand* subcommand = findSubcommand(args);
    if (!subcommand) {
        err << usage;
        return usageError;
    }
    const std::filesystem::path file = preferenceFile(dataDir);
    std::unique_ptr<PreferenceStore> store;
    if (subcommand->writes) {
        // open() does not throw; if the file is unusable the store works in memory, and the
        // handlers report that through isPersistent().
        store = PreferenceStore::open(file);
    } else {
        try {
            // openToLook() throws on a damaged or unreachable file, so a command that only reads
            // ends here and leaves the file in place.
            store = PreferenceStore::openToLook(file);
        } catch (const std::exception& error) {
            err << "laneway prefs: the preference store \"" << file.string() << "\" cannot be read (" << error.what()
                << "); it was left as it is (a command that writes sets it aside and starts afresh)\n";
            return failed;
        }
    }
    Session session{*store, out, err};
    return subcommand->run(args, session);
}

}  // namespace engine
