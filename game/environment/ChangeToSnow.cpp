/*
 * Passes three material names with pointers to its own fields to swapToSnow at creation, so the
 * fields must be filled before onCreate runs.
 */
#include "game/environment/ChangeToSnow.h"

#include "engine/core/FieldCodec.h"
#include "game/environment/SnowMaterialSwap.h"

LANEWAY_COMPONENT(ChangeToSnow) {
    t.field("SnowMaterial", &ChangeToSnow::SnowMaterial);
    t.field("SnowTerrain", &ChangeToSnow::SnowTerrain);
    t.field("SnowRoad", &ChangeToSnow::SnowRoad);
}

void ChangeToSnow::onCreate() {
    swapToSnow(object(), {{"Grass", &SnowMaterial}, {"Terrain", &SnowTerrain}, {"Road", &SnowRoad}});
}
