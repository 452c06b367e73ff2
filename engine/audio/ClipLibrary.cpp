#include "engine/audio/ClipLibrary.h"

#include <functional>
#include <map>

#include "engine/audio/EngineSounds.h"
#include "engine/audio/InterfaceSounds.h"
#include "engine/audio/MusicTracks.h"
#include "engine/audio/VehicleSounds.h"
#include "engine/audio/WeatherSounds.h"

namespace engine {

namespace {

using Synthesiser = std::function<std::shared_ptr<AudioClip>()>;

const std::map<std::string, Synthesiser>& library() {
    static const std::map<std::string, Synthesiser> table = [] {
        std::map<std::string, Synthesiser> t = {
            {"Tyre Squeal", synthesiseTyreSqueal},     {"Horn", synthesiseHorn},
            {"Nitro Burst", synthesiseNitroBurst},     {"Gear Click", synthesiseGearClick},
            {"Coin Pickup", synthesiseCoinPickup},     {"Countdown Beep", synthesiseCountdownBeep},
            {"Countdown Go", synthesiseCountdownGo},   {"Countdown", synthesiseCountdown},
            {"Menu Select", synthesiseMenuSelect},     {"Menu Back", synthesiseMenuBack},
            {"Rain", synthesiseRain},                  {"Thunder", synthesiseThunder},
        };
        for (const EngineCharacter& character : engineCharacters())
            for (EngineLayer layer : {EngineLayer::Low, EngineLayer::High})
                for (EngineThrottle throttle : {EngineThrottle::Accel, EngineThrottle::Decel})
                    t[engineClipName(character, layer, throttle)] = [&character, layer, throttle] {
                        return synthesiseEngineLoop(character, layer, throttle);
                    };
        for (const SongPlan& plan : musicTracks()) t[plan.name] = [&plan] { return composeSong(plan); };
        return t;
    }();
    return table;
}

}  // namespace

std::vector<std::string> synthesisedClipNames() {
    std::vector<std::string> names;
    for (const auto& [name, _] : library()) names.push_back(name);
    return names;
}

std::shared_ptr<AudioClip> synthesiseClip(const std::string& name) {
    const auto it = library().find(name);
    return it == library().end() ? nullptr : it->second();
}

std::shared_ptr<AudioClip> plannedClip(const std::string& name) {
    for (const SongPlan& plan : musicTracks())
        if (plan.name == name) return std::make_shared<AudioClip>(name, kMusicSampleRate, 2, songFrames(plan));
    return nullptr;
}

}  // namespace engine
