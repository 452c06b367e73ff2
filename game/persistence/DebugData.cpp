/*
 * Registers the debug settings by name; a document loaded through designdata::parse must contain
 * each of them or the load fails.
 */
#include "game/persistence/DebugData.h"

#include "engine/core/FieldCodec.h"

LANEWAY_STRUCT(DebugData) {
    t.field("launchWindow", &DebugData::launchWindow);
    t.field("tutorialURL", &DebugData::tutorialURL);
    t.field("documentationURL", &DebugData::documentationURL);
    t.field("supportURL", &DebugData::supportURL);
    t.field("projectVersion", &DebugData::projectVersion);
    t.field("fpsCounter", &DebugData::fpsCounter);
}
