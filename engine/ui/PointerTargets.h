#pragma once
// Finding who hears the pointer: the nearest object, from a hit one upwards, with an enabled pointer
// handler, and calling every enabled handler on it (each checked again before its call, since an
// earlier one may switch things off).
#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

SceneObject* pointerHandlerObject(SceneObject* hit);
void forEachPointerHandler(SceneObject& object, const std::function<void(PointerHandler&)>& call);

}  // namespace engine
