#pragma once
// The top of an object's tree (a car's root object, seen from one of its parts).
#include "engine/core/SceneObject.h"

inline engine::SceneObject& rootOf(engine::SceneObject& object) {
    engine::SceneObject* root = &object;
    while (root->parent()) root = root->parent();
    return *root;
}
