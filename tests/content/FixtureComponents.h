#pragma once
// Small registered components used by the content fixtures under tests/fixtures/assets.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace fixture {

class Pointer : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target;
    engine::Ref<Pointer> peer;
    float speed = 0;
};

// Counts, when created, how many objects the generator made: they must exist by then.
class ConeCounter : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target;
    int conesAtCreation = -1;
    void onCreate() override;
    int conesCreated() const { return conesAtCreation; }
};

class Label : public engine::Component {
public:
    std::string text;
    int clicks = 0;
    void Click() { ++clicks; }
    void SetText(const std::string& value) { text = value; }
};

}  // namespace fixture
