// The "city" content generator: a whole town from a style and a seed, under the root "City".
//
//   {"name": "city", "arguments": {
//      "style": "downtown",             // "downtown", "waterfront" or "hillside"
//      "seed": 1,                        // 0 .. 2147483647; the same seed builds the same town
//      "attach": {"Traffic Points": [{"type": "SomeComponent", "field": 1}]}}}  // optional
//
// "attach" adds authored components to generated objects, named by their path under "City".
#include <cstdint>
#include <string>

#include "engine/content/DocumentBuilder.h"
#include "engine/content/Generators.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "game/city/CityBuilder.h"

using engine::Json;

namespace {
// The largest signed 32-bit value. The seed is compared with it as a 64-bit number, so 2147483648
// is refused before the value is narrowed.
constexpr std::int64_t kMaxSeed = 2147483647;

// Only style has no usable default and must be given. Without the others the seed is 1 and attach
// is an empty object, which adds nothing.
struct CityArguments {
    const CityStyle* style = nullptr;
    std::uint32_t seed = 1;
    Json attach = Json::object();
};

// Each value is checked before it is read, and the lines after a check use it without testing
// again, so they count on fail not returning.
CityArguments readArguments(const engine::GeneratorContext& c) {
    const Json& a = c.arguments;
    if (!a.is_object()) c.fail("the arguments must be a JSON object");
    // Unknown keys are refused, so a misspelt "sed" is reported instead of quietly building the
    // town of seed 1.
    for (const auto& [key, value] : a.items())
        if (key != "style" && key != "seed" && key != "attach") c.fail("unknown argument \"" + key + "\"");
    CityArguments out;
    if (!a.contains("style") || !a["style"].is_string()) c.fail("\"style\" must be \"downtown\", \"waterfront\" or \"hillside\"");
    out.style = findCityStyle(a["style"].get<std::string>());
    if (!out.style) c.fail("\"style\" must be \"downtown\", \"waterfront\" or \"hillside\", not \"" + a["style"].get<std::string>() + "\"");
    if (a.contains("seed")) {
        if (!a["seed"].is_number_integer() || a["seed"].get<std::int64_t>() < 0 || a["seed"].get<std::int64_t>() > kMaxSeed)
            c.fail("\"seed\" must be a whole number from 0 to " + std::to_string(kMaxSeed));
        out.seed = static_cast<std::uint32_t>(a["seed"].get<std::int64_t>());
    }
    if (a.contains("attach")) {
        if (!a["attach"].is_object()) c.fail("\"attach\" must map object paths under \"City\" to lists of components");
        out.attach = a["attach"];
    }
    return out;
}

// Checking and adding go hand in hand: when a later entry fails, the components before it are
// already on their objects. Within one path they are added in the order listed.
void attachComponents(engine::GeneratorContext& c, engine::SceneObject& city, const Json& attach) {
    for (const auto& [path, components] : attach.items()) {
        engine::SceneObject* target = city.findChild(path);
        if (!target) c.fail("\"attach\": there is no \"City/" + path + "\"");
        if (!components.is_array()) c.fail("\"attach\": \"" + path + "\" must list components");
        for (const auto& description : components) {
            if (!description.is_object() || !description.contains("type") || !description["type"].is_string())
                c.fail("\"attach\": every component of \"" + path + "\" needs a \"type\"");
            const std::string type = description["type"].get<std::string>();
            const engine::TypeInfo* info = engine::TypeRegistry::instance().find(type);
            // One message covers three cases: a name that is not registered, a type that is not a
            // component, and one that has no way to be created.
            if (!info || !info->isComponent || !info->create) c.fail("\"attach\": unknown component type \"" + type + "\"");
            engine::Component& component = target->addComponent(info->create());
            c.builder.readComponentFields(component, description, target->path());
        }
    }
}
}  // namespace

LANEWAY_GENERATOR(city) {
    // The arguments are checked in full before anything is built. Attaching comes last because its
    // paths are looked up among the generated objects.
    const CityArguments a = readArguments(context);
    engine::SceneObject& city = buildCity(context.scene, *a.style, a.seed);
    attachComponents(context, city, a.attach);
}
