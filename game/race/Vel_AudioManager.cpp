/*
 * Plays the race music one track after another and pauses all audio when the preference is not
 * "ON". The start creates the source and plays track 0; each frame then checks whether it has
 * stopped and picks the next track. The current index lives in the shared audio preferences, not
 * in this component.
 */
#include "game/race/Vel_AudioManager.h"

#include "engine/audio/GlobalAudioPause.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"
#include "game/persistence/Pax_Preferences.h"

LANEWAY_COMPONENT(Vel_AudioManager) {
    t.field("emptyObject", &Vel_AudioManager::emptyObject);
    t.field("audioContainer", &Vel_AudioManager::audioContainer);
    t.field("raceMusicAudioSource", &Vel_AudioManager::raceMusicAudioSource);
}

void Vel_AudioManager::onStart() {
    if (Pax_Preferences::GetAudio() != "ON") engine::setGlobalAudioPause(true);
    audioContainer = &scene().createObject("Audio Container");
    auto audio = Pax_Preferences::audioData();
    if (!audio || audio->music.empty()) return;
    emptyObject = &scene().createObject("Audio Clip: Music", audioContainer.get());
    raceMusicAudioSource = &emptyObject->addComponent<engine::AudioSource>();
    playTrack(0);
}

// Callers first make sure that the audio data and the source exist and that index lies within the
// music list.
void Vel_AudioManager::playTrack(int index) {
    auto audio = Pax_Preferences::audioData();
    audio->currentAudioTrack = index;
    raceMusicAudioSource->clip = audio->music[index];
    // A looping clip would never stop, and onUpdate moves on only once the source is silent.
    raceMusicAudioSource->loop = false;
    raceMusicAudioSource->Play();
}

void Vel_AudioManager::onUpdate() {
    auto audio = Pax_Preferences::audioData();
    if (!audio || audio->music.empty() || !raceMusicAudioSource || raceMusicAudioSource->isPlaying()) return;
    const int tracks = static_cast<int>(audio->music.size());
    int next = audio->currentAudioTrack;
    // Wraps at the end: with 3 tracks, 2 is followed by 0. A selection that is neither of these
    // two repeats the current track.
    if (audio->musicSelection == MusicSelection::ListOrder) next = (next + 1) % tracks;
    else if (audio->musicSelection == MusicSelection::Random) next = engine().random().range(0, tracks);
    playTrack(next % tracks);
}
