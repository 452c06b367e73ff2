#include "engine/prefs/PrefsCommand.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

#include <nlohmann/json.hpp>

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

struct Session {
    PreferenceStore& store;
    std::ostream& out;
    std::ostream& err;
};

template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<PreferenceValue> parseValue(PreferenceType type, const std::string& text) {
    switch (type) {
    case PreferenceType::Int: return parseNumber<std::int32_t>(text);
    case PreferenceType::Float: {
        const auto value = parseNumber<float>(text);
        if (value && std::isfinite(*value)) return *value;
        return std::nullopt;
    }
    case PreferenceType::String: break;
    }
    return text;
}

std::string plainText(const PreferenceValue& value) {
    return std::visit([](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) return v;
        else {
            char text[32];
            return std::string(text, std::to_chars(text, text + sizeof text, v).ptr);
        }
    }, value);
}

// Strings quoted, so spaces, empty strings and line breaks stay visible in a listing.
std::string listedText(const PreferenceValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? nlohmann::json(*text).dump() : plainText(value);
}

int savedOrFailed(Session& session) {
    if (session.store.isPersistent()) return done;
    session.err << "laneway prefs: the change could not be saved (see the log above)\n";
    return failed;
}

int list(const std::vector<std::string>&, Session& session) {
    for (const auto& entry : session.store.keys()) {
        session.out << nlohmann::json(entry.key).dump() << '\t' << preferenceTypeName(typeOf(entry.value)) << '\t'
                    << listedText(entry.value) << '\n';
    }
    return done;
}

int get(const std::vector<std::string>& args, Session& session) {
    if (const auto value = session.store.value(args[1])) {
        session.out << plainText(*value) << '\n';
        return done;
    }
    session.err << "laneway prefs: no key " << nlohmann::json(args[1]).dump() << '\n';
    return failed;
}

int set(const std::vector<std::string>& args, Session& session) {
    const auto type = preferenceTypeFromName(args[2]);
    const auto value = type ? parseValue(*type, args[3]) : std::nullopt;
    if (!value) {
        session.err << "laneway prefs: " << nlohmann::json(args[3]).dump() << " is not a valid " << args[2]
                    << " value\n" << usage;
        return usageError;
    }
    session.store.set(args[1], *value);
    return savedOrFailed(session);
}

int exportTo(const std::vector<std::string>& args, Session& session) {
    std::ofstream file(args[1], std::ios::binary | std::ios::trunc);
    file << preferencesToJson(session.store.keys());
    file.close();
    if (file) return done;
    session.err << "laneway prefs: cannot write " << args[1] << '\n';
    return failed;
}

int importFrom(const std::vector<std::string>& args, Session& session) {
    std::ifstream file(args[1], std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    if (!file) {
        session.err << "laneway prefs: cannot read " << args[1] << '\n';
        return failed;
    }
    try {
        const auto entries = preferencesFromJson(text.str());
        session.store.setAll(entries);
        session.out << "imported " << entries.size() << " preferences\n";
    } catch (const BadPreferenceFile& error) {
        session.err << "laneway prefs: " << args[1] << ": " << error.what() << "; nothing was changed\n";
        return failed;
    }
    return savedOrFailed(session);
}

struct Subcommand {
    std::string_view name;
    size_t wordCount;  // including the subcommand's own name
    int (*run)(const std::vector<std::string>& args, Session& session);
};

constexpr Subcommand subcommands[] = {
    {"list", 1, list}, {"get", 2, get}, {"set", 4, set}, {"export", 2, exportTo}, {"import", 2, importFrom},
};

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
    const auto store = PreferenceStore::open(preferenceFile(dataDir));
    Session session{*store, out, err};
    return subcommand->run(args, session);
}

}  // namespace engine
