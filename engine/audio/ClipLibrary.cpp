#include "engine/audio/ClipLibrary.h"

#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/ResourceStore.h"

namespace engine {

namespace {

std::map<std::string, ClipSynthesiser>& synthesisers() {
    static std::map<std::string, ClipSynthesiser> table;
    return table;
}

[[maybe_unused]] const bool loaderInstalled = [] {
    resources().setLoader<AudioClip>([](const std::string& name) {
        std::shared_ptr<AudioClip> clip = synthesiseClip(name);
        // Once per name: a misspelt clip played every frame must not flood the log.
        static std::set<std::string> reported;
        if (!clip && reported.insert(name).second) log::warning("no audio clip named \"" + name + "\"");
        return clip;
    });
    return true;
}();

}  // namespace

void registerClipSynthesiser(const std::string& name, ClipSynthesiser synthesiser) {
    synthesisers()[name] = std::move(synthesiser);
}

std::vector<std::string> synthesisedClipNames() {
    std::vector<std::string> names;
    for (const auto& [name, _] : synthesisers()) names.push_back(name);
    return names;
}

std::shared_ptr<AudioClip> synthesiseClip(const std::string& name) {
    const auto it = synthesisers().find(name);
    return it == synthesisers().end() ? nullptr : it->second();
}

}  // namespace engine
