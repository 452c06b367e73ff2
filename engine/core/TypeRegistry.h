#pragma once
// Every component class and authored data type registers its name, fields and named operations here.
// One registry serves the content loader, buttons, scheduled calls, messages and the scenario runner.
//
//   LANEWAY_COMPONENT(Spinner) {
//       t.field("speed", &Spinner::speed);
//       t.operation("Reverse", &Spinner::Reverse);
//   }
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Argument.h"

namespace engine {

class Component;
struct ReadContext;
struct CloneMap;

struct FieldInfo {
    std::string name;
    // Null for read-only properties.
    std::function<void(void* object, const nlohmann::json& value, ReadContext& context)> read;
    std::function<nlohmann::json(const void* object)> write;
    std::function<void(const void* source, void* target, const CloneMap& map)> copy;
    bool readOnly() const { return !read; }
};

enum class ArgumentKind { None, Int, Float, String, Bool };

struct OperationInfo {
    std::string name;
    ArgumentKind argument = ArgumentKind::None;
    std::function<void(void* object, const Argument& argument)> call;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::optional<std::type_index> baseType;
    bool isComponent = false;
    // Which per-frame callbacks the component class overrides; the scene calls only those.
    struct FrameCallbacks {
        bool update = true, physicsStep = true, lateUpdate = true;
    } callbacks;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const TypeInfo* base() const;
    // Searches this type, then its bases.
    const FieldInfo* findField(std::string_view field) const;
    const OperationInfo* findOperation(std::string_view operation) const;
    // Base fields first, in declaration order.
    void forEachField(const std::function<void(const FieldInfo&)>& visit) const;
    bool isA(std::type_index other) const;
};

struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, int>> values;
    std::optional<int> valueOf(std::string_view text) const;
    const std::string* nameOf(int value) const;
};

class TypeRegistry {
public:
    static TypeRegistry& instance();
    void add(TypeInfo info);
    void addEnum(std::type_index type, EnumInfo info);
    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(std::type_index type) const;
    const EnumInfo* findEnum(std::type_index type) const;
    std::vector<std::string> componentNames() const;

private:
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
    std::unordered_map<std::type_index, EnumInfo> enums_;
};

// Converts an argument for an operation; int and float convert into each other.
int argumentAsInt(const Argument& argument);
float argumentAsFloat(const Argument& argument);
std::string argumentAsString(const Argument& argument);

}  // namespace engine
