/*
 * Keeps one vector of enabled components for each type that was asked for, sorted by component
 * serial. The first look-up of a type scans the scene; after that, enabled() and disabled() adjust
 * the lists made so far by binary search. Both change the vectors that of() hands out, so a caller
 * looping over one must not enable or disable components meanwhile.
 */
#include "engine/core/ComponentLists.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

namespace {
auto bySerial(std::uint64_t serial) {
    return [serial](const ComponentLists::Entry& e) { return e.serial < serial; };
}
std::vector<ComponentLists::Entry>::iterator placeOf(std::vector<ComponentLists::Entry>& entries, std::uint64_t serial) {
    return std::partition_point(entries.begin(), entries.end(), bySerial(serial));
}
}  // namespace

ComponentLists::List& ComponentLists::list(const std::type_info& type, Cast cast, const std::vector<Component*>& all) {
    auto it = lists_.find(&type);
    if (it != lists_.end()) return *it->second;
    auto made = std::make_unique<List>();
    made->cast = cast;
    for (Component* c : all)
        if (c->isActiveAndEnabled())
            if (void* t = typed(*made, *c)) made->entries.push_back({c, t, c->serial()});
    return *lists_.emplace(&type, std::move(made)).first->second;
}

void* ComponentLists::typed(List& list, Component& component) {
    const std::type_info* concrete = &typeid(component);
    auto known = list.isOfType.find(concrete);
    // A concrete type that failed the cast once is turned away without another one. A type that
    // passed is still cast, since the address differs for each object.
    if (known != list.isOfType.end() && !known->second) return nullptr;
    void* t = list.cast(component);
    if (known == list.isOfType.end()) list.isOfType.emplace(concrete, t != nullptr);
    return t;
}

void ComponentLists::enabled(Component& component) {
    for (auto& [_, list] : lists_) {
        void* t = typed(*list, component);
        if (!t) continue;
        // Finds the first entry whose serial is not below this one: among 3, 7 and 9, serial 7
        // lands on the second, so enabling it twice adds nothing.
        auto place = placeOf(list->entries, component.serial());
        if (place == list->entries.end() || place->component != &component)
            list->entries.insert(place, {&component, t, component.serial()});
    }
}

void ComponentLists::disabled(Component& component) {
    for (auto& [_, list] : lists_) {
        auto place = placeOf(list->entries, component.serial());
        if (place != list->entries.end() && place->component == &component) list->entries.erase(place);
    }
}

}  // namespace engine
