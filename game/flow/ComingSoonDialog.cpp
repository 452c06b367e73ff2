/*
 * Opens and closes one message window; Show clears the overlays and fills in the scene name before
 * the window appears.
 */
#include "game/flow/ComingSoonDialog.h"

#include "engine/core/Time.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/TypeRegistry.h"
#include "game/common/MenuObjects.h"

LANEWAY_COMPONENT(ComingSoonDialog) {
    t.field("window", &ComingSoonDialog::window);
    t.field("message", &ComingSoonDialog::message);
    t.field("overlays", &ComingSoonDialog::overlays);
    t.operation("Show", &ComingSoonDialog::Show);
    t.operation("Close", &ComingSoonDialog::Close);
}

void ComingSoonDialog::Show(const std::string& sceneName) {
    for (const auto& overlay : overlays) menu::hide(overlay);
    menu::setText(message, "\"" + sceneName + "\" is still being built.\nIt arrives in a coming update.");
    menu::show(window);
}

// Hides just the window: the overlays that Show took away are not brought back.
void ComingSoonDialog::Close() { menu::hide(window); }
