#pragma once
// The weather choice of the map menu: three check marks (clear, rain, snow), the stored choice, and
// the map preview pictures of the chosen weather on whichever of the two map panels is open.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class WatherTikSelect : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Tik1, Tik2, Tik3;
    engine::Ref<engine::SceneObject> FreeMapSunny1, FreeMapSunny2, FreeMapRainy1, FreeMapRainy2, FreeMapSnow1, FreeMapSnow2;
    engine::Ref<engine::SceneObject> Map1, Map2;

    void onStart() override;
    void SetTik1();
    void SetTik2();
    void SetTik3();

private:
    void choose(int weather);
    void show(int weather);
};
