#pragma once
// Asks now and then for a review in the app store and pays 2000 coins, once, 5 s after the first
// press of the review button. Counts menu starts in "RunNazarDadan" (1..50); "SabtNazar" 1 once
// the button was pressed.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

class ForRequestNazar : public engine::Component {
public:
    engine::Ref<engine::SceneObject> DialogRequestNazar;
    engine::Ref<engine::Text> EmtyazKol;
    engine::Ref<engine::SceneObject> DialogSouccesSabtNazar;
    // The store's id of this game, for its comment page.
    std::string applicationId;

    void onStart() override;

    void NazarDadanRequest();
    void DialogRequestNazarShow();
    void DialogRequestNazarClose();
    void BadSabtNazarVaDialogSeke();
    void CloseDialogBadSabtNazarVaDialogSeke();
};
