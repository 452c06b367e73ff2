// The game's sounds, registered by name with the engine's clip library: engine loops
// "Engine <Compact|Sport|Muscle> <Low|High> <Accel|Decel>" (seamless loops), "Tyre Squeal" (loop),
// "Rain" (loop), "Horn", "Coin Pickup", "Nitro Burst", "Gear Click", "Countdown Beep", "Countdown Go",
// "Countdown", "Menu Select", "Menu Back", "Thunder", "Music 1", "Music 2", "Music 3".
#include "engine/audio/ClipLibrary.h"
#include "game/sounds/EngineSounds.h"
#include "game/sounds/InterfaceSounds.h"
#include "game/sounds/MusicTracks.h"
#include "game/sounds/VehicleSounds.h"
#include "game/sounds/WeatherSounds.h"

namespace sounds {

namespace {

void registerEngineLoops() {
    for (const EngineCharacter& character : engineCharacters())
        for (EngineLayer layer : {EngineLayer::Low, EngineLayer::High})
            for (EngineThrottle throttle : {EngineThrottle::Accel, EngineThrottle::Decel})
                engine::registerClipSynthesiser(engineClipName(character, layer, throttle), [&character, layer, throttle] {
                    return synthesiseEngineLoop(character, layer, throttle);
                });
}

[[maybe_unused]] const bool registered = [] {
    const std::pair<const char*, engine::ClipSynthesiser> effects[] = {
        {"Tyre Squeal", synthesiseTyreSqueal},     {"Horn", synthesiseHorn},
        {"Nitro Burst", synthesiseNitroBurst},     {"Gear Click", synthesiseGearClick},
        {"Coin Pickup", synthesiseCoinPickup},     {"Countdown Beep", synthesiseCountdownBeep},
        {"Countdown Go", synthesiseCountdownGo},   {"Countdown", synthesiseCountdown},
        {"Menu Select", synthesiseMenuSelect},     {"Menu Back", synthesiseMenuBack},
        {"Rain", synthesiseRain},                  {"Thunder", synthesiseThunder},
    };
    for (const auto& [name, synthesiser] : effects) engine::registerClipSynthesiser(name, synthesiser);
    registerEngineLoops();
    for (const engine::SongPlan& plan : musicTracks()) {
        engine::registerClipSynthesiser(plan.name, [&plan] { return engine::composeSong(plan); });
        // Songs are long: a player gets one of the right length at once and its samples later.
        engine::registerClipPlan(plan.name, [&plan] {
            return std::make_shared<engine::AudioClip>(plan.name, engine::kMusicSampleRate, 2, engine::songFrames(plan));
        });
    }
    return true;
}();

}  // namespace

}  // namespace sounds
