/*
 * Decides whether the touch controls show, with a stored choice taking precedence over the
 * default.
 */
#include "game/persistence/OnScreenControls.h"

#include "engine/input/TouchScreen.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/persistence/Pax_Preferences.h"

namespace onscreen {

bool controlsOn() {
    engine::PreferenceStore& store = engine::preferences();
    // Presence is tested first, since a stored 0 is a choice as well.
    if (store.hasKey(kChoiceKey)) return store.getInt(kChoiceKey, 0) != 0;
    const auto input = Pax_Preferences::inputData();
    return input && input->useMobileController && engine::touchScreenPresent();
}

void storeChoice(bool on) { engine::preferences().setInt(kChoiceKey, on ? 1 : 0); }

}  // namespace onscreen
