/*
 * Stores the registered types, with their fields and operations, and the enums, and answers
 * lookups by name or by type. A type holds only the identity of its base, which base() looks up in
 * the shared registry, so searches climb from a type towards its root one lookup at a time. An
 * owning list holds the types, and both type maps point into it.
 */
#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <variant>

#include "engine/core/Log.h"

namespace engine {

// Resolved at each call, so a derived type may be registered before its base. A base that is not
// registered ends the chain as if there were none.
const TypeInfo* TypeInfo::base() const { return baseType ? TypeRegistry::instance().find(*baseType) : nullptr; }

// The nearest type wins: a field declared again in a derived type hides the base's field of that
// name, though forEachField still visits both.
const FieldInfo* TypeInfo::findField(std::string_view field) const {
    for (const TypeInfo* t = this; t; t = t->base())
        for (const auto& f : t->fields)
            if (f.name == field) return &f;
    return nullptr;
}

const OperationInfo* TypeInfo::findOperation(std::string_view operation) const {
    for (const TypeInfo* t = this; t; t = t->base())
        for (const auto& op : t->operations)
            if (op.name == operation) return &op;
    return nullptr;
}

void TypeInfo::forEachField(const std::function<void(const FieldInfo&)>& visit) const {
    if (const TypeInfo* b = base()) b->forEachField(visit);
    for (const auto& f : fields) visit(f);
}

bool TypeInfo::isA(std::type_index other) const {
    for (const TypeInfo* t = this; t; t = t->base())
        if (t->type == other) return true;
    return false;
}

std::optional<int> EnumInfo::valueOf(std::string_view text) const {
    for (const auto& [n, v] : values)
        if (n == text) return v;
    return std::nullopt;
}

const std::string* EnumInfo::nameOf(int value) const {
    for (const auto& [n, v] : values)
        if (v == value) return &n;
    return nullptr;
}

TypeRegistry& TypeRegistry::instance() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::add(TypeInfo info) {
    if (byName_.count(info.name)) {
        log::error("type \"" + info.name + "\" is registered twice");
        return;
    }
    types_.push_back(std::make_unique<TypeInfo>(std::move(info)));
    // info has been moved from, so name and type are read from the stored object. Each TypeInfo
    // has its own allocation, so these pointers stay valid when types_ grows.
    TypeInfo* t = types_.back().get();
    byName_[t->name] = t;
    byType_[t->type] = t;
}

void TypeRegistry::addEnum(std::type_index type, EnumInfo info) { enums_[type] = std::move(info); }

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

const EnumInfo* TypeRegistry::findEnum(std::type_index type) const {
    auto it = enums_.find(type);
    return it == enums_.end() ? nullptr : &it->second;
}

std::vector<std::string> TypeRegistry::componentNames() const {
    std::vector<std::string> names;
    for (const auto& t : types_)
        if (t->isComponent) names.push_back(t->name);
    std::sort(names.begin(), names.end());
    return names;
}

// A float loses its fraction: 2.9 gives 2 and -2.9 gives -2. Text is not parsed, so "7" gives 0.
int argumentAsInt(const Argument& argument) {
    if (auto* i = std::get_if<int>(&argument)) return *i;
    if (auto* f = std::get_if<float>(&argument)) return static_cast<int>(*f);
    return 0;
}

float argumentAsFloat(const Argument& argument) {
    if (auto* f = std::get_if<float>(&argument)) return *f;
    if (auto* i = std::get_if<int>(&argument)) return static_cast<float>(*i);
    return 0;
}

std::string argumentAsString(const Argument& argument) {
    if (auto* s = std::get_if<std::string>(&argument)) return *s;
    if (auto* i = std::get_if<int>(&argument)) return std::to_string(*i);
    // std::to_string writes six decimals: 1.5 becomes "1.500000".
    if (auto* f = std::get_if<float>(&argument)) return std::to_string(*f);
    return {};
}

}  // namespace engine
