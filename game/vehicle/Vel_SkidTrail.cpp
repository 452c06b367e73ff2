#include "game/vehicle/Vel_SkidTrail.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"

LANEWAY_COMPONENT(Vel_SkidTrail) { t.field("m_PersistTime", &Vel_SkidTrail::m_PersistTime); }

void Vel_SkidTrail::onStart() { startRoutine(watchForDetachment()); }

// Checked every frame; the first detached frame schedules the removal (later requests would only
// repeat a later deadline, so one is enough).
engine::Routine Vel_SkidTrail::watchForDetachment() {
    for (;;) {
        co_await engine::nextFrame();
        engine::SceneObject* parent = object().parent();
        if (parent && !parent->parent()) {
            scene().destroy(object(), m_PersistTime);
            co_return;
        }
    }
}
