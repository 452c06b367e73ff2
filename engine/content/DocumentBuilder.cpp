/*
 * Turns JSON descriptions into objects of one scene, depth first. buildObject checks the keys,
 * then creates the object or instantiates its template, applies its settings, components and
 * overrides, and calls itself for the children. Field values pass through codecs with a
 * ReadContext that names the place for errors and gives access to references_. Callers must finish
 * with resolveReferences once all objects are built, as a reference may name an object that comes
 * later.
 */
#include "engine/content/DocumentBuilder.h"

#include <set>

#include "engine/content/ObjectTemplate.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Layers.h"

namespace engine {
namespace {
const std::set<std::string> kObjectKeys = {"name",       "tag",      "layer",    "active",   "position", "rotation",
                                           "scale",      "template", "children", "components", "overrides"};
}  // namespace

// Checks in this class call fail on such a context, and the code after them relies on fail not
// returning: the value just tested is used straight away.
ReadContext DocumentBuilder::context(const std::string& objectPath, const std::string& field) {
    ReadContext c;
    c.file = file_;
    c.objectPath = objectPath;
    c.field = field;
    c.references = &references_;
    return c;
}

SceneObject& DocumentBuilder::buildObject(const Json& description, SceneObject* parent) {
    std::string parentPath = parent ? parent->path() + "/" : "";
    // The object has no usable name yet, so errors show "?" in its place, as in "Car/?" for a
    // child of Car.
    if (!description.is_object()) context(parentPath + "?").fail("an object must be a JSON object");
    auto name = description.find("name");
    if (name == description.end() || !name->is_string() || name->get<std::string>().empty())
        context(parentPath + "?", "name").fail("every object needs a non-empty name");
    std::string path = parentPath + name->get<std::string>();
    for (const auto& [key, _] : description.items())
        if (!kObjectKeys.count(key)) context(path, key).fail("unknown object key");

    // Order matters: the template supplies the starting state, and the keys, components and
    // overrides that follow change it. Children come last, so an override path can reach only
    // objects that came with the template, not those listed beside it.
    SceneObject& object = createBase(description, parent, path);
    applyObjectKeys(object, description, path);
    if (auto components = description.find("components"); components != description.end()) {
        if (!components->is_array()) context(path, "components").fail("expected a list of components");
        for (const auto& c : *components) addComponent(object, c, path);
    }
    if (auto overrides = description.find("overrides"); overrides != description.end()) {
        if (!description.contains("template")) context(path, "overrides").fail("overrides need a template");
        applyOverrides(object, *overrides, path);
    }
    if (auto children = description.find("children"); children != description.end()) {
        if (!children->is_array()) context(path, "children").fail("expected a list of objects");
        for (const auto& c : *children) buildObject(c, &object);
    }
    return object;
}

SceneObject& DocumentBuilder::createBase(const Json& description, SceneObject* parent, const std::string& path) {
    std::string name = description["name"].get<std::string>();
    auto templateName = description.find("template");
    if (templateName == description.end()) return scene_.createObject(name, parent);
    if (!templateName->is_string()) context(path, "template").fail("expected a template name");
    auto found = resources().find<ObjectTemplate>(templateName->get<std::string>());
    if (!found) context(path, "template").fail("no template named \"" + templateName->get<std::string>() + "\"");
    SceneObject& instance = found->instantiate(scene_, parent);
    instance.setName(name);
    return instance;
}

// A key that is absent leaves the object as it is, so an instance keeps what its template set.
void DocumentBuilder::applyObjectKeys(SceneObject& object, const Json& d, const std::string& path) {
    if (auto tag = d.find("tag"); tag != d.end()) {
        std::string value;
        auto c = context(path, "tag");
        FieldCodec<std::string>::read(*tag, value, c);
        object.setTag(value);
    }
    if (auto layer = d.find("layer"); layer != d.end()) {
        auto c = context(path, "layer");
        // An integer such as 40 fails this range test, is no string either, and so ends at the
        // error below.
        if (layer->is_number_integer() && layer->get<int>() >= 0 && layer->get<int>() < kLayerCount)
            object.setLayer(layer->get<int>());
        else if (auto index = layer->is_string() ? layerFromName(layer->get<std::string>()) : std::nullopt)
            object.setLayer(*index);
        else
            c.fail("not a layer name or number 0..31");
    }
    if (auto active = d.find("active"); active != d.end()) {
        bool value = true;
        auto c = context(path, "active");
        FieldCodec<bool>::read(*active, value, c);
        object.setActive(value);
    }
    Transform& t = object.transform();
    if (auto p = d.find("position"); p != d.end()) {
        Vector3 v;
        auto c = context(path, "position");
        FieldCodec<Vector3>::read(*p, v, c);
        t.setLocalPosition(v);
    }
    if (auto r = d.find("rotation"); r != d.end()) {
        Quaternion q;
        auto c = context(path, "rotation");
        FieldCodec<Quaternion>::read(*r, q, c);
        t.setLocalRotation(q);
    }
    if (auto s = d.find("scale"); s != d.end()) {
        Vector3 v;
        auto c = context(path, "scale");
        // A single number scales all axes alike: 2 becomes (2, 2, 2).
        if (s->is_number()) {
            float uniform = 1;
            FieldCodec<float>::read(*s, uniform, c);
            v = {uniform, uniform, uniform};
        } else {
            FieldCodec<Vector3>::read(*s, v, c);
        }
        t.setLocalScale(v);
    }
}

void DocumentBuilder::addComponent(SceneObject& object, const Json& d, const std::string& path) {
    if (!d.is_object()) context(path, "components").fail("a component must be a JSON object");
    auto type = d.find("type");
    if (type == d.end() || !type->is_string()) context(path, "components").fail("every component needs a \"type\"");
    const TypeInfo* info = TypeRegistry::instance().find(type->get<std::string>());
    // A registered type can still be unusable here, by not being a component or having no create
    // function.
    if (!info || !info->isComponent || !info->create)
        context(path, "type").fail("unknown component type \"" + type->get<std::string>() + "\"");
    Component& component = object.addComponent(info->create());
    readComponentFields(component, d, path);
    // Runs after the last field is read, so the check sees the component as a whole rather than
    // half filled.
    component.checkAuthored(context(path, info->name));
}

// Serves both new components and overrides. Fields not mentioned keep their value: the initial one
// in a new component, the template's in an override.
void DocumentBuilder::readComponentFields(Component& component, const Json& d, const std::string& path) {
    const TypeInfo& info = component.typeInfo();
    for (const auto& [key, value] : d.items()) {
        if (key == "type") continue;
        auto c = context(path, info.name + "." + key);
        // "enabled" goes through setEnabled before the field lookup, so it works for every
        // component type without being registered as a field.
        if (key == "enabled") {
            bool enabled = true;
            FieldCodec<bool>::read(value, enabled, c);
            component.setEnabled(enabled);
            continue;
        }
        const FieldInfo* field = info.findField(key);
        if (!field) c.fail("unknown field of " + info.name);
        if (field->readOnly()) c.fail("read-only field of " + info.name);
        field->read(erased(component), value, c);
    }
}

// Overrides apply in list order, so when two set the same field the later one wins.
void DocumentBuilder::applyOverrides(SceneObject& instance, const Json& overrides, const std::string& path) {
    if (!overrides.is_array()) context(path, "overrides").fail("expected a list of overrides");
    for (const auto& o : overrides) {
        if (!o.is_object() || !o.contains("type") || !o["type"].is_string() || !o.contains("fields"))
            context(path, "overrides").fail("an override needs \"type\" and \"fields\" (and an optional \"path\")");
        std::string childPath = o.value("path", std::string());
        // The path is relative to the instance; without one the override applies to the instance
        // itself.
        SceneObject* target = childPath.empty() ? &instance : instance.findChild(childPath);
        if (!target) context(path, "overrides").fail("no child \"" + childPath + "\" in the template");
        Component* component = target->getComponentByTypeName(o["type"].get<std::string>());
        if (!component)
            context(target->path(), "overrides").fail("no component " + o["type"].get<std::string>() + " to override");
        Json fields = o["fields"];
        if (!fields.is_object()) context(target->path(), "overrides").fail("\"fields\" must be an object");
        readComponentFields(*component, fields, target->path());
        component->checkAuthored(context(target->path(), component->typeInfo().name));
    }
}

void DocumentBuilder::resolveReferences() {
    // The queue is emptied first, so calling this again handles only references read since.
    auto pending = std::move(references_);
    references_.clear();
    for (const auto& ref : pending) {
        ReadContext c;
        c.file = ref.where;
        // Paths are looked up from the scene, not from the object that holds the reference, and a
        // path that matches nothing fails the build.
        SceneObject* target = scene_.findByPath(ref.path);
        if (!target) c.fail("the reference \"" + ref.path + "\" names no object");
        ref.assign(target, c);
    }
}

}  // namespace engine
