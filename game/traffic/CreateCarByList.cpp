#include "game/traffic/CreateCarByList.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/SceneObject.h"

LANEWAY_COMPONENT(CreateCarByList) {
    using C = CreateCarByList;
    t.field("CarTraffic", &C::CarTraffic);
    t.field("CreateCar", &C::CreateCar);
    t.field("ListCreateCar", &C::ListCreateCar);
}

void CreateCarByList::onStart() {
    ListCreateCar.clear();
    for (int i = 0; i < object().childCount(); i += kEveryNth) ListCreateCar.emplace_back(object().child(i));
    CreateCar = ListCreateCar;
    for (const auto& point : CreateCar) traffic::spawnTrafficCar(scene(), CarTraffic, *point);
}
