/*
 * Pairs six street material names with the component's own snow materials and lets swapToSnow
 * apply them at creation.
 */
#include "game/environment/SnowChangeMetryallCityS.h"

#include "engine/core/FieldCodec.h"
#include "game/environment/SnowMaterialSwap.h"

LANEWAY_COMPONENT(SnowChangeMetryallCityS) {
    t.field("Snowfloortexture", &SnowChangeMetryallCityS::Snowfloortexture);
    t.field("Snowroadtexture1a", &SnowChangeMetryallCityS::Snowroadtexture1a);
    t.field("Snowroadtexture1b", &SnowChangeMetryallCityS::Snowroadtexture1b);
    t.field("Snowsidewalktexture1", &SnowChangeMetryallCityS::Snowsidewalktexture1);
    t.field("Snowsidewalktexture1a", &SnowChangeMetryallCityS::Snowsidewalktexture1a);
    t.field("Snowunderpasstexture", &SnowChangeMetryallCityS::Snowunderpasstexture);
}

// "sidewalk texture1" is compared after "sidewalk texture1a": neither name matches the other.
void SnowChangeMetryallCityS::onCreate() {
    // The order can matter, because a replaced material is compared again under its new name: one
    // whose own name stood later in this list would be replaced once more. After "road texture1b"
    // matches the first pair, the other five are compared with the name of its snow material.
    swapToSnow(object(), {{"road texture1b", &Snowroadtexture1b},
                          {"sidewalk texture1a", &Snowsidewalktexture1a},
                          {"floor texture", &Snowfloortexture},
                          {"underpass texture", &Snowunderpasstexture},
                          {"road texture1a", &Snowroadtexture1a},
                          {"sidewalk texture1", &Snowsidewalktexture1}});
}
