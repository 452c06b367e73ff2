#pragma once
// A held hand-over interface that knows when the component behind it was destroyed, like engine::Ref
// does for components: the implementers are components, the interfaces are not.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

template <class Interface>
class HandOverRef {
public:
    HandOverRef() = default;
    HandOverRef(Interface* target) : owner_(dynamic_cast<engine::Component*>(target)), target_(owner_ ? target : nullptr) {}

    Interface* get() const { return owner_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    Interface* operator->() const { return get(); }
    Interface& operator*() const { return *get(); }

private:
    engine::Ref<engine::Component> owner_;
    Interface* target_ = nullptr;
};
