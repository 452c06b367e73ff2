/*
 * Swaps the running race for the replay's view and back. Entering freezes time, then turns off
 * cameras, keys, panels and the cars' visible and audible parts, noting each in a list by kind;
 * leaving walks those lists and undoes them. The key controls have a list of their own that
 * leaving does not touch, so restoreKeys has to follow it. The entered flag makes a repeated enter
 * or leave do nothing.
 */
#include "game/race/ReplayStage.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Trail.h"
#include "engine/ui/Canvas.h"
#include "game/race/RaceKeyControls.h"

using engine::SceneObject;

namespace {
// An object counts as holding itself, and a null object is held by nothing.
bool holds(const SceneObject& ancestor, const SceneObject* object) {
    for (; object; object = object->parent())
        if (object == &ancestor) return true;
    return false;
}

template <class T>
std::vector<T*> enabledIn(const SceneObject& car) {
    // Only components that are on are gathered, so leaving does not switch on a part that was
    // already off before the replay.
    std::vector<T*> found;
    for (T* component : car.getComponentsInChildren<T>())
        if (component->enabled()) found.push_back(component);
    return found;
}
}  // namespace

void ReplayStage::hide(SceneObject& object) {
    // A panel that is already off is not noted, or leaving would open it.
    if (!object.activeSelf()) return;
    object.setActive(false);
    hidden_.emplace_back(&object);
}

void ReplayStage::disable(engine::Component& component) {
    component.setEnabled(false);
    disabled_.emplace_back(&component);
}

void ReplayStage::enter(engine::Scene& scene, SceneObject& controls, const std::vector<SceneObject*>& cars) {
    if (entered_) return;
    entered_ = true;
    engine::Time& time = scene.engine().time();
    // The scale is read before it is set to 0; the other way round, leaving would restore 0 and
    // the race would stay frozen.
    timeScale_ = time.timeScale();
    time.setTimeScale(0);
    for (auto* camera : scene.findComponents<engine::Camera>()) disable(*camera);
    for (auto* keys : scene.findComponents<RaceKeyControls>()) {
        keys->setEnabled(false);
        keys_.emplace_back(keys);
    }
    hidePanelsBeside(scene, controls);
    putCarsAway(cars);
    controls.setActive(true);
}

// Every canvas but the controls' own goes; in that one, everything beside the controls' branch.
void ReplayStage::hidePanelsBeside(engine::Scene& scene, SceneObject& controls) {
    for (auto* canvas : scene.findComponents<engine::Canvas>()) {
        SceneObject& panel = canvas->object();
        // A canvas above the controls cannot be switched off without taking them along, so its
        // children are sorted one by one instead.
        if (!holds(panel, &controls)) {
            hide(panel);
            continue;
        }
        for (SceneObject* child : panel.children())
            if (!holds(*child, &controls)) hide(*child);
    }
}

void ReplayStage::putCarsAway(const std::vector<SceneObject*>& cars) {
    for (SceneObject* car : cars) {
        if (!car) continue;
        for (auto* renderer : enabledIn<engine::MeshRenderer>(*car)) disable(*renderer);
        for (auto* particles : enabledIn<engine::ParticleSystem>(*car)) disable(*particles);
        for (auto* trail : enabledIn<engine::Trail>(*car)) disable(*trail);
        // The engines, tyres and gear clicks of cars that stand still would drone on unchanged.
        for (auto* sound : enabledIn<engine::AudioSource>(*car))
            if (sound->isPlaying()) {
                // Only sounds that were playing are noted, so leaving resumes just those.
                sound->Pause();
                paused_.emplace_back(sound);
            }
    }
}

void ReplayStage::leave(engine::Scene& scene) {
    if (!entered_) return;
    entered_ = false;
    // The references are tested because an object may have gone while the replay ran.
    for (auto& object : hidden_)
        if (object) object->setActive(true);
    for (auto& component : disabled_)
        if (component) component->setEnabled(true);
    for (auto& sound : paused_)
        if (sound) sound->UnPause();
    hidden_.clear();
    disabled_.clear();
    paused_.clear();
    scene.engine().time().setTimeScale(timeScale_);
}

void ReplayStage::restoreKeys() {
    // While the replay is on this does nothing, and once the list is empty there is nothing left
    // to enable, so it can be called every frame.
    if (entered_) return;
    for (auto& keys : keys_)
        if (keys) keys->setEnabled(true);
    keys_.clear();
}
