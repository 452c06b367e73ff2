/*
 * Converts field values to and from JSON, copies them, and builds the TypeInfo through which
 * registered types expose their fields and operations. The registration macros run registerType()
 * during static initialisation; the description that follows calls TypeBuilder, whose field()
 * stores functions that forward to the FieldCodec of the member's type. Containers call the codec
 * of their element and structs go back to the registry, so values can nest. References take two
 * passes: reading queues the path in ReadContext, and assign sets the reference once the target
 * object is known.
 */
#pragma once
// JSON reading, writing and copying of field values, one codec per value type, and the TypeBuilder
// that components and data types use to describe their fields.
#include <array>
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/FieldCodecFwd.h"
#include "engine/core/ContentError.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Where a value is being read from, for error messages, and the references left to resolve.
struct ReadContext {
    // A reference that was read but not yet looked up. It keeps the path as authored, the text of
    // its place in the document for a later error, and the function that stores the found object
    // into the field. For a reference to a component, the target passed to assign must not be
    // null, since the component is looked up on it.
    struct PendingReference {
        std::string path;
        std::string where;
        std::function<void(SceneObject* target, const ReadContext& context)> assign;
    };
    std::string file;
    std::string objectPath;
    // The list and struct codecs extend this on the way in and put it back afterwards, so that
    // fail() can name the exact spot, such as wheels[2].radius.
    std::string field;
    // Null means that no references can be read here: a path then fails, though a JSON null is
    // still accepted.
    std::vector<PendingReference>* references = nullptr;

    [[noreturn]] void fail(const std::string& problem) const;
    std::string where() const;
};

// Old-to-new pointers while copying an object tree, so that internal references follow the copy.
struct CloneMap {
    std::unordered_map<const SceneObject*, SceneObject*> objects;
    std::unordered_map<const Component*, Component*> components;
    // Gives the copy of a pointer, or the pointer itself when it leads outside the copied tree. If
    // A and B are copied as A2 and B2, a reference to B becomes B2, while one to an uncopied C
    // stays C.
    template <class T>
    T* map(T* original) const {
        if (!original) return nullptr;
        if constexpr (std::is_same_v<std::remove_cv_t<T>, SceneObject>) {
            auto it = objects.find(original);
            return it == objects.end() ? original : it->second;
        } else {
            auto it = components.find(original);
            return it == components.end() ? original : static_cast<T*>(it->second);
        }
    }
};

const char* jsonTypeName(const Json& value);

template <class T>
void copyValue(const T& source, T& target, const CloneMap& map);

// Containers and handles with codecs of their own; every other class type is a registered struct.
template <class T>
struct IsBuiltinCodec : std::false_type {};
// These entries keep the struct codec further down from also matching the containers and handles.
// Types with a full specialisation, such as Color or std::string, need no entry, because a full
// specialisation wins over a partial one.
template <class T>
struct IsBuiltinCodec<std::vector<T>> : std::true_type {};
template <class T, std::size_t N>
struct IsBuiltinCodec<std::array<T, N>> : std::true_type {};
template <class T>
struct IsBuiltinCodec<Ref<T>> : std::true_type {};
template <class T>
struct IsBuiltinCodec<Resource<T>> : std::true_type {};

template <>
struct FieldCodec<bool> {
    static void read(const Json& j, bool& v, ReadContext& c) {
        if (!j.is_boolean()) c.fail(std::string("expected true or false, found ") + jsonTypeName(j));
        v = j.get<bool>();
    }
    static Json write(bool v) { return v; }
};
template <>
struct FieldCodec<int> {
    static void read(const Json& j, int& v, ReadContext& c);
    static Json write(int v) { return v; }
};
template <>
struct FieldCodec<float> {
    static void read(const Json& j, float& v, ReadContext& c);
    static Json write(float v);
};
template <>
struct FieldCodec<std::string> {
    static void read(const Json& j, std::string& v, ReadContext& c) {
        if (!j.is_string()) c.fail(std::string("expected a string, found ") + jsonTypeName(j));
        v = j.get<std::string>();
    }
    static Json write(const std::string& v) { return v; }
};
template <>
struct FieldCodec<Vector2> {
    static void read(const Json& j, Vector2& v, ReadContext& c);
    static Json write(Vector2 v) { return Json::array({v.x, v.y}); }
};
template <>
struct FieldCodec<Vector3> {
    static void read(const Json& j, Vector3& v, ReadContext& c);
    static Json write(Vector3 v) { return Json::array({v.x, v.y, v.z}); }
};
// Rotations are authored as Euler angles in degrees.
template <>
struct FieldCodec<Quaternion> {
    static void read(const Json& j, Quaternion& v, ReadContext& c);
    static Json write(Quaternion v);
};
// Colours: [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> {
    static void read(const Json& j, Color& v, ReadContext& c);
    static Json write(Color v) { return Json::array({v.r, v.g, v.b, v.a}); }
};
// Curves: {"easeInOut": [t0, v0, t1, v1]}, {"linear": [...]}, {"constant": v} or
// {"keys": [[time, value], [time, value, inTangent, outTangent], ...]}.
template <>
struct FieldCodec<Curve> {
    static void read(const Json& j, Curve& v, ReadContext& c);
    static Json write(const Curve& v);
};

// Layer masks: a list of layer names (["Default", "Vehicle"]) or raw bits (-1 for all).
template <>
struct FieldCodec<LayerMask> {
    static void read(const Json& j, LayerMask& v, ReadContext& c);
    static Json write(LayerMask v);
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    // Looks up the registered names by type. The context is null when writing; when reading, it
    // adds the place in the document to the error.
    static const EnumInfo& info(const ReadContext* c) {
        const EnumInfo* e = TypeRegistry::instance().findEnum(typeid(T));
        if (!e) {
            if (c) c->fail("enum type is not registered");
            throw ContentError("enum type is not registered");
        }
        return *e;
    }
    static void read(const Json& j, T& v, ReadContext& c) {
        const EnumInfo& e = info(&c);
        if (j.is_string()) {
            auto value = e.valueOf(j.get<std::string>());
            if (!value) c.fail("\"" + j.get<std::string>() + "\" is not a value of " + e.name);
            v = static_cast<T>(*value);
        } else if (j.is_number_integer()) {
            // A number is taken without a look at the registered names, so a value that write()
            // could only give as a number can be read back.
            v = static_cast<T>(j.get<int>());
        } else {
            c.fail(std::string("expected a name of ") + e.name + ", found " + jsonTypeName(j));
        }
    }
    static Json write(T v) {
        const std::string* n = info(nullptr).nameOf(static_cast<int>(v));
        return n ? Json(*n) : Json(static_cast<int>(v));
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void read(const Json& j, std::vector<T>& v, ReadContext& c) {
        if (!j.is_array()) c.fail(std::string("expected a list, found ") + jsonTypeName(j));
        // Cleared first so that each element starts as a new default value; otherwise a struct
        // element would keep old values for fields its JSON leaves out.
        v.clear();
        // Sized in full before the first element is read, because a Ref element queues its own
        // address and later growth could move it.
        v.resize(j.size());
        std::string field = c.field;
        for (std::size_t i = 0; i < j.size(); ++i) {
            c.field = field + "[" + std::to_string(i) + "]";
            FieldCodec<T>::read(j[i], v[i], c);
        }
        c.field = field;
    }
    static Json write(const std::vector<T>& v) {
        Json out = Json::array();
        for (const auto& e : v) out.push_back(FieldCodec<T>::write(e));
        return out;
    }
    // Goes element by element, since a plain assignment would leave references inside the list
    // pointing into the source tree.
    static void copy(const std::vector<T>& s, std::vector<T>& d, const CloneMap& m) {
        d.resize(s.size());
        for (std::size_t i = 0; i < s.size(); ++i) copyValue(s[i], d[i], m);
    }
};

// std::vector<bool> hands out proxies instead of bool&, so flags need a list codec of their own.
template <>
struct FieldCodec<std::vector<bool>> {
    static void read(const Json& j, std::vector<bool>& v, ReadContext& c) {
        if (!j.is_array()) c.fail(std::string("expected a list, found ") + jsonTypeName(j));
        v.assign(j.size(), false);
        const std::string field = c.field;
        for (std::size_t i = 0; i < j.size(); ++i) {
            c.field = field + "[" + std::to_string(i) + "]";
            bool flag = false;
            FieldCodec<bool>::read(j[i], flag, c);
            v[i] = flag;
        }
        c.field = field;
    }
    static Json write(const std::vector<bool>& v) { return Json(v); }
};

template <class T, std::size_t N>
struct FieldCodec<std::array<T, N>> {
    // The length must be exactly N. Elements are read in place and not reset, so a struct element
    // keeps its current value for a field its JSON leaves out.
    static void read(const Json& j, std::array<T, N>& v, ReadContext& c) {
        if (!j.is_array() || j.size() != N)
            c.fail("expected a list of " + std::to_string(N) + " values, found " +
                   (j.is_array() ? std::to_string(j.size()) + " values" : std::string(jsonTypeName(j))));
        std::string field = c.field;
        for (std::size_t i = 0; i < N; ++i) {
            c.field = field + "[" + std::to_string(i) + "]";
            FieldCodec<T>::read(j[i], v[i], c);
        }
        c.field = field;
    }
    static Json write(const std::array<T, N>& v) {
        Json out = Json::array();
        for (const auto& e : v) out.push_back(FieldCodec<T>::write(e));
        return out;
    }
    static void copy(const std::array<T, N>& s, std::array<T, N>& d, const CloneMap& m) {
        for (std::size_t i = 0; i < N; ++i) copyValue(s[i], d[i], m);
    }
};

// References are authored as "Root/Child" paths inside the same document (null for none).
template <class T>
struct FieldCodec<Ref<T>> {
    // Empties the reference, then queues the path, since the target object may not exist yet. The
    // result of c.where() is taken now, because the context will have moved on by the time the
    // path is resolved.
    static void read(const Json& j, Ref<T>& v, ReadContext& c) {
        v.reset();
        if (j.is_null()) return;
        if (!j.is_string()) c.fail(std::string("expected an object path or null, found ") + jsonTypeName(j));
        if (!c.references) c.fail("references are not allowed here");
        // The queued function holds the address of v, so the object around it must not be moved or
        // destroyed, nor a list holding it resized, before the references are resolved.
        Ref<T>* target = &v;
        c.references->push_back({j.get<std::string>(), c.where(), [target](SceneObject* o, const ReadContext& rc) {
                                     if constexpr (std::is_same_v<T, SceneObject>) {
                                         *target = Ref<T>(o);
                                     } else {
                                         T* component = o->getComponent<T>();
                                         if (!component) rc.fail("object \"" + o->path() + "\" has no such component");
                                         *target = Ref<T>(component);
                                     }
                                 }});
    }
    static Json write(const Ref<T>& v) {
        if (!v) return nullptr;
        if constexpr (std::is_same_v<T, SceneObject>) return v->path();
        else return v->object().path();
    }
    static void copy(const Ref<T>& s, Ref<T>& d, const CloneMap& m) { d = Ref<T>(m.map(s.get())); }
};

template <class T>
struct FieldCodec<Resource<T>> {
    static void read(const Json& j, Resource<T>& v, ReadContext& c) {
        if (j.is_null()) {
            v = Resource<T>();
            return;
        }
        if (!j.is_string()) c.fail(std::string("expected a resource name or null, found ") + jsonTypeName(j));
        v = Resource<T>(j.get<std::string>());
    }
    // An empty name is written as null, which read() turns back into a default Resource.
    static Json write(const Resource<T>& v) { return v.name().empty() ? Json(nullptr) : Json(v.name()); }
};

// Registered data structs (described with LANEWAY_STRUCT) read as JSON objects, field by field.
void readStruct(const TypeInfo& type, void* object, const Json& j, ReadContext& c);
Json writeStruct(const TypeInfo& type, const void* object);
void copyStruct(const TypeInfo& type, const void* source, void* target, const CloneMap& m);
const TypeInfo& registeredStruct(std::type_index type);

// Takes the class types that are not components and have no codec above. It compiles for an
// unregistered type too; the missing registration shows only when a value is read, written or
// copied, as a ContentError.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_class_v<T> && !std::is_base_of_v<Component, T> &&
                                      !IsBuiltinCodec<T>::value>> {
    static void read(const Json& j, T& v, ReadContext& c) { readStruct(registeredStruct(typeid(T)), &v, j, c); }
    static Json write(const T& v) { return writeStruct(registeredStruct(typeid(T)), &v); }
    static void copy(const T& s, T& d, const CloneMap& m) { copyStruct(registeredStruct(typeid(T)), &s, &d, m); }
};

// Tells whether a codec has a copy function: &C::copy is well formed only if it does, and the
// specialisation below is then picked. Values whose codec has none, such as numbers and strings,
// are copied by assignment.
template <class C, class = void>
struct HasCopy : std::false_type {};
template <class C>
struct HasCopy<C, std::void_t<decltype(&C::copy)>> : std::true_type {};

// Copies a value, pointing references into a copied tree at the copies.
template <class T>
void copyValue(const T& source, T& target, const CloneMap& map) {
    if constexpr (HasCopy<FieldCodec<T>>::value) FieldCodec<T>::copy(source, target, map);
    else target = source;
}

// Describes the fields and operations of a registered type.
template <class T>
class TypeBuilder {
public:
    // Writes straight into info, which must outlive the builder. The stored functions do not use
    // the builder, so it can go once the description has run.
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class Base>
    TypeBuilder& inherits() {
        static_assert(std::is_base_of_v<Base, T>);
        info_.baseType = std::type_index(typeid(Base));
        return *this;
    }

    // Wraps a data member in three functions that take an erased object pointer. They capture only
    // the member pointer, and V picks the codec at compile time. Fields are stored in the order of
    // these calls.
    template <class V>
    TypeBuilder& field(std::string name, V T::*member) {
        FieldInfo f;
        f.name = std::move(name);
        f.read = [member](void* o, const Json& j, ReadContext& c) { FieldCodec<V>::read(j, self(o).*member, c); };
        f.write = [member](const void* o) { return FieldCodec<V>::write(self(o).*member); };
        f.copy = [member](const void* s, void* d, const CloneMap& m) { copyValue(self(s).*member, self(d).*member, m); };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // A read-only value computed by a const member function (shown by dumps and expectations).
    template <class V>
    TypeBuilder& property(std::string name, V (T::*getter)() const) {
        FieldInfo f;
        f.name = std::move(name);
        // Only write is set; read and copy stay empty, so a computed value is neither loaded nor
        // copied. decay_t lets a getter return a const reference and still find the codec of the
        // plain type.
        f.write = [getter](const void* o) { return FieldCodec<std::decay_t<V>>::write((self(o).*getter)()); };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // The overloads take the argument kind from the signature of op and bring each call to one
    // common form; here the argument is ignored.
    TypeBuilder& operation(std::string name, void (T::*op)()) {
        return add(std::move(name), ArgumentKind::None, [op](void* o, const Argument&) { (self(o).*op)(); });
    }
    TypeBuilder& operation(std::string name, void (T::*op)(int)) {
        return add(std::move(name), ArgumentKind::Int,
                   [op](void* o, const Argument& a) { (self(o).*op)(argumentAsInt(a)); });
    }
    TypeBuilder& operation(std::string name, void (T::*op)(float)) {
        return add(std::move(name), ArgumentKind::Float,
                   [op](void* o, const Argument& a) { (self(o).*op)(argumentAsFloat(a)); });
    }
    // The argument is converted to an int first, and anything but 0 means true.
    TypeBuilder& operation(std::string name, void (T::*op)(bool)) {
        return add(std::move(name), ArgumentKind::Bool,
                   [op](void* o, const Argument& a) { (self(o).*op)(argumentAsInt(a) != 0); });
    }
    TypeBuilder& operation(std::string name, void (T::*op)(const std::string&)) {
        return add(std::move(name), ArgumentKind::String,
                   [op](void* o, const Argument& a) { (self(o).*op)(argumentAsString(a)); });
    }

    // The erased pointer of a component is its Component base; of a data struct, the struct itself.
    static T& self(void* o) {
        // A void pointer must be cast back to the type it was made from. When T has another base
        // before Component, the Component part may sit, say, 8 bytes into T, and a direct cast to
        // T would be off by those 8 bytes.
        if constexpr (std::is_base_of_v<Component, T>) return static_cast<T&>(*static_cast<Component*>(o));
        else return *static_cast<T*>(o);
    }
    static const T& self(const void* o) {
        if constexpr (std::is_base_of_v<Component, T>) return static_cast<const T&>(*static_cast<const Component*>(o));
        else return *static_cast<const T*>(o);
    }

private:
    TypeBuilder& add(std::string name, ArgumentKind kind, std::function<void(void*, const Argument&)> call) {
        info_.operations.push_back({std::move(name), kind, std::move(call)});
        return *this;
    }
    TypeInfo& info_;
};

// Completes the TypeInfo before handing it to the registry. The result is true in every case and
// serves to initialise a static variable, which is what makes the registration run without a call.
template <class T>
bool registerType(const char* name, void (*describe)(TypeBuilder<T>&)) {
    TypeInfo info;
    info.name = name;
    info.type = typeid(T);
    if constexpr (std::is_base_of_v<Component, T>) {
        info.isComponent = true;
        // An abstract class, or one without a default constructor, gets no create function but can
        // still describe its fields.
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            info.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        // A callback named through T is Component's own empty one unless a class on the way declared
        // it; one a class hides (protected) counts as declared.
#define LANEWAY_DECLARES(name)                                                               \
    [] {                                                                                    \
        if constexpr (requires { &T::name; })                                               \
            return !std::is_same_v<decltype(&T::name), void (Component::*)()>;              \
        else                                                                                \
            return true;                                                                    \
    }()
        // If a base B between T and Component declares onUpdate, &T::onUpdate has type void
        // (B::*)() and the result is true; if only Component does, the type is void
        // (Component::*)() and the result is false. The order here must match the members of
        // callbacks.
        info.callbacks = {LANEWAY_DECLARES(onUpdate), LANEWAY_DECLARES(onPhysicsStep), LANEWAY_DECLARES(onLateUpdate)};
#undef LANEWAY_DECLARES
    }
    TypeBuilder<T> builder(info);
    describe(builder);
    TypeRegistry::instance().add(std::move(info));
    return true;
}

template <class E>
bool registerEnum(const char* name, std::vector<std::pair<std::string, int>> values) {
    TypeRegistry::instance().addEnum(typeid(E), EnumInfo{name, std::move(values)});
    return true;
}

// The erased pointer that TypeInfo field and operation functions expect for a component.
inline void* erased(Component& c) { return &c; }
// Both versions convert from Component and not from the concrete class, which is what
// TypeBuilder::self() counts on when it casts back.
inline const void* erased(const Component& c) { return &c; }

}  // namespace engine

#define LANEWAY_TYPE_CONCAT_(a, b) a##b
#define LANEWAY_TYPE_CONCAT(a, b) LANEWAY_TYPE_CONCAT_(a, b)

// Registers a component class or a data struct; the braces that follow describe its fields.
#define LANEWAY_TYPE(Type)                                                                          \
    static void LANEWAY_TYPE_CONCAT(lanewayDescribe_, Type)(::engine::TypeBuilder<Type> & t);       \
    [[maybe_unused]] static const bool LANEWAY_TYPE_CONCAT(lanewayRegistered_, Type) =              \
        ::engine::registerType<Type>(#Type, &LANEWAY_TYPE_CONCAT(lanewayDescribe_, Type));          \
    static void LANEWAY_TYPE_CONCAT(lanewayDescribe_, Type)([[maybe_unused]] ::engine::TypeBuilder<Type> & t)
// Components and structs share one macro, as registerType() tells them apart by their base class.
// Type becomes part of a function name, so it must be a plain identifier without :: or template
// arguments. It belongs in a .cpp file: in a header, each source file that includes it would
// register the type again.
#define LANEWAY_COMPONENT(Type) LANEWAY_TYPE(Type)
#define LANEWAY_STRUCT(Type) LANEWAY_TYPE(Type)

// Registers the names of an enum's values: LANEWAY_ENUM(Kind, {{"A", 0}, {"B", 1}}).
#define LANEWAY_ENUM(Type, ...)                                                   \
    [[maybe_unused]] static const bool LANEWAY_TYPE_CONCAT(lanewayEnum_, Type) = \
        ::engine::registerEnum<Type>(#Type, __VA_ARGS__)
