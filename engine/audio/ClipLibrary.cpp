/*
 * Keeps two tables from clip name to function, one making finished clips and one making planned
 * shapes. Lookups run the stored function each time and keep no result.
 */
#include "engine/audio/ClipLibrary.h"

#include <map>

namespace engine {

namespace {

using Table = std::map<std::string, ClipSynthesiser>;

// Built on first call, so static initialisers in other files can register in any order.
Table& synthesisers() {
    static Table table;
    return table;
}

Table& plans() {
    static Table table;
    return table;
}

std::shared_ptr<AudioClip> make(const Table& table, const std::string& name) {
    const auto it = table.find(name);
    return it == table.end() ? nullptr : it->second();
}

}  // namespace

void registerClipSynthesiser(const std::string& name, ClipSynthesiser synthesiser) {
    // Registering a name again replaces the earlier function.
    synthesisers()[name] = std::move(synthesiser);
}

std::vector<std::string> synthesisedClipNames() {
    std::vector<std::string> names;
    for (const auto& [name, _] : synthesisers()) names.push_back(name);
    return names;
}

std::shared_ptr<AudioClip> synthesiseClip(const std::string& name) { return make(synthesisers(), name); }

void registerClipPlan(const std::string& name, ClipSynthesiser shape) { plans()[name] = std::move(shape); }

std::shared_ptr<AudioClip> plannedClip(const std::string& name) { return make(plans(), name); }

}  // namespace engine
