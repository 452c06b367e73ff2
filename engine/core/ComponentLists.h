#pragma once
// The scene's enabled components by queried type, kept up to date as components are enabled and
// disabled, so that looking up every Canvas or Selectable each frame costs the length of that list
// rather than a type test of every component in the scene. A list is made on the first look-up of
// its type; it keeps the components in the order they joined the scene, as a full scan would find them.
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;

class ComponentLists {
public:
    struct Entry {
        Component* component;
        void* typed;  // the same component as the list's type (a side base may sit at another address)
        std::uint64_t serial;
    };
    using Cast = void* (*)(Component&);

    // The list for a type: `cast` gives the component as that type or nullptr; `all` is every component
    // of the scene in order, scanned once when the list is made.
    template <class T>
    const std::vector<Entry>& of(const std::vector<Component*>& all) {
        return list(typeid(T), [](Component& c) -> void* { return dynamic_cast<T*>(&c); }, all).entries;
    }

    void enabled(Component& component);
    void disabled(Component& component);

private:
    struct List {
        Cast cast;
        std::unordered_map<const std::type_info*, bool> isOfType;  // by concrete type: cast once per type
        std::vector<Entry> entries;
    };
    List& list(const std::type_info& type, Cast cast, const std::vector<Component*>& all);
    static void* typed(List& list, Component& component);

    std::unordered_map<const std::type_info*, std::unique_ptr<List>> lists_;
};

}  // namespace engine
