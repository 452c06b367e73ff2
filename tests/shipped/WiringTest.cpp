// Every shipped scene is wired: what its widgets, events and components name exists in the scene
// where they run, and every scene name the game can load is a scene.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/content/AssetCatalog.h"
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/persistence/Pax_Preferences.h"
#include "game/persistence/RaceData.h"
#include "tests/shipped/ShippedScenes.h"

namespace {

using Json = nlohmann::json;

// Recognised by its three keys, not by the field it sits in, so entries are found whatever type of
// field holds them. It also guards brokenCall, which reads those keys from a const json, where
// operator[] requires the key to exist.
bool isEventEntry(const Json& j) {
    return j.is_object() && j.contains("target") && j.contains("component") && j.contains("operation");
}

// Why the call an entry makes would fail, or "" when it reaches an operation.
std::string brokenCall(const engine::Scene& scene, const Json& entry) {
    // Only the target's type is tested here; a component or operation that is not a string makes
    // get<std::string>() throw.
    if (!entry["target"].is_string()) return "names no target object";
    const std::string target = entry["target"];
    // findPath also returns inactive objects, so a call to a closed panel is not reported; when
    // paths repeat, the first match is the one checked.
    engine::SceneObject* object = shipped::findPath(scene, target);
    if (!object) return "target \"" + target + "\" is not in the scene";
    engine::Component* component = object->getComponentByTypeName(entry["component"].get<std::string>());
    if (!component) return "\"" + target + "\" has no " + entry["component"].get<std::string>();
    if (!component->typeInfo().findOperation(entry["operation"].get<std::string>()))
        return entry["component"].get<std::string>() + " has no operation " + entry["operation"].get<std::string>();
    return "";
}

// Walks a field's JSON depth first and extends `where` on the way down, so a report points at the
// exact entry. If field `f` of component `T` on object `P` holds {"calls": [a, b]} and b is
// broken, the report starts with "P T.f.calls[1]: ". Strings, numbers and null match no branch and
// end the walk.
void collectBrokenCalls(const engine::Scene& scene, const Json& value, const std::string& where,
                        std::vector<std::string>& broken) {
    if (isEventEntry(value)) {
        if (std::string why = brokenCall(scene, value); !why.empty()) broken.push_back(where + ": " + why);
        // An entry is a leaf: its own values are not searched for further entries.
        return;
    }
    if (value.is_object())
        for (const auto& [key, item] : value.items()) collectBrokenCalls(scene, item, where + "." + key, broken);
    if (value.is_array())
        for (std::size_t i = 0; i < value.size(); ++i)
            collectBrokenCalls(scene, value[i], where + "[" + std::to_string(i) + "]", broken);
}

// Every call of every button, pointer-event list and event field, on active and inactive objects.
std::vector<std::string> brokenCalls(const engine::Scene& scene) {
    std::vector<std::string> broken;
    scene.forEachObject([&](engine::SceneObject& object) {
        for (const auto& component : object.components()) {
            component->typeInfo().forEachField([&](const engine::FieldInfo& field) {
                // field.write turns the live value into JSON, so what is checked is the
                // component's state after the scene has played.
                collectBrokenCalls(scene, field.write(engine::erased(*component)),
                                   object.path() + " " + component->typeInfo().name + "." + field.name, broken);
            });
        }
    });
    return broken;
}

bool sceneHas(const engine::Scene& scene, const std::string& typeName) {
    bool found = false;
    scene.forEachObject([&](engine::SceneObject& object) {
        // Stricter than brokenCalls: an inactive object or a disabled component does not count as
        // present.
        engine::Component* component = object.activeInHierarchy() ? object.getComponentByTypeName(typeName) : nullptr;
        if (component && component->enabled()) found = true;
    });
    return found;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += "\n  " + line;
    return text;
}

}  // namespace

class ShippedScene : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedScene, LoadsAndPlaysWithoutErrors) {
    const shipped::PlayedScene played = shipped::play(GetParam());
    ASSERT_TRUE(played.loaded) << played.log;
    // Warnings go into the same log and do not fail the test; only the text "error:" does.
    EXPECT_EQ(played.log.find("error:"), std::string::npos) << played.log;
}

TEST_P(ShippedScene, EveryCallNamesAnObjectComponentAndOperation) {
    // The default 1.5 s is 90 frames, so objects spawned early in play have their calls checked as
    // well.
    const shipped::PlayedScene played = shipped::play(GetParam());
    ASSERT_TRUE(played.loaded) << played.log;
    const auto broken = brokenCalls(played.engine->scene());
    EXPECT_TRUE(broken.empty()) << joined(broken);
}

// What a component finds in its scene by name or tag. A lookup that its component does without (an
// optional one) is not listed.
TEST_P(ShippedScene, WhatComponentsLookUpByNameOrTagIsThere) {
    // Each row fills either name or tag and leaves the other null; the check uses tag only when
    // name is null.
    struct Lookup {
        const char* component;  // enabled on an active object of the scene
        const char* name;       // an active object of this name...
        const char* tag;        // ...or one with this tag
        const char* why;
    };
    const Lookup lookups[] = {
        {"Vel_SceneManager", "Player Input", nullptr, "the player's car wires its nitro and gear buttons to it"},
        {"Vel_SceneManager", "Nitro Button", nullptr, "the nitro button of the on-screen controls"},
        {"Vel_SceneManager", "Nitro Slider", nullptr, "the car shows its nitro level"},
        {"Vel_SceneManager", "Gear Text", nullptr, "the car shows its gear"},
        {"Vel_SceneManager", "Speed Text", nullptr, "the car shows its speed"},
        {"Vel_SceneManager", "Vehicle Camera Rig", nullptr, "the race cameras"},
        {"SenceManagerNew", nullptr, "Player", "the race flow's cameras are found on the car tagged Player"},
        {"SenceManagerNew", "Vehicle Camera Rig", nullptr, "the race flow's main camera"},
        {"Vel_AIHelper", "Scene Manager", nullptr, "computer drivers follow its circuit"},
        {"Vel_WaypointCircuit", "Scene Manager", nullptr, "the circuit sits on the scene manager"},
        {"Vel_OpenWorldManager", "Player", nullptr, "the spawned car is named Player"},
        {"SceneManagerFreeDrive", nullptr, "Player", "the free-drive cameras are found on the car tagged Player"},
    };
    const shipped::PlayedScene played = shipped::play(GetParam());
    ASSERT_TRUE(played.loaded) << played.log;
    const engine::Scene& scene = played.engine->scene();
    std::vector<std::string> missing;
    for (const Lookup& lookup : lookups) {
        // A scene without the component skips the row, so one table serves all scenes.
        if (!sceneHas(scene, lookup.component)) continue;
        const bool found = lookup.name ? scene.find(lookup.name) != nullptr : scene.findWithTag(lookup.tag) != nullptr;
        if (!found)
            missing.push_back(std::string(lookup.component) + " needs " + (lookup.name ? "\"" : "tag \"") +
                              (lookup.name ? lookup.name : lookup.tag) + "\": " + lookup.why);
    }
    EXPECT_TRUE(missing.empty()) << joined(missing);
}

// Each scene in the catalog gets its own run of the tests, named after it. gtest accepts only
// letters, digits and underscores in these names, so a scene name with a space or a dash would
// need converting here first.
INSTANTIATE_TEST_SUITE_P(EveryScene, ShippedScene, ::testing::ValuesIn(shipped::sceneNames()),
                         [](const auto& info) { return info.param; });

// The names the code loads scenes by: the aliases, the garage's and the map selection's race
// names, the next-race names and the championship rounds.
TEST(SceneNames, EveryNameTheGameLoadsIsAScene) {
    (void)shipped::play("StartGame", 0);
    // The engine from the line above was a temporary and is already destroyed; the catalog is a
    // static in ShippedScenes.cpp and outlives it.
    const engine::AssetCatalog* catalog = engine::assetCatalog();
    ASSERT_TRUE(catalog);
    std::vector<std::string> names = {"StartGame", "Garage", "Map1"};
    for (int round = 1; round <= 5; ++round) names.push_back("Level" + std::to_string(round));
    auto races = Pax_Preferences::raceData();
    ASSERT_TRUE(races);
    // A race's scene name is its index followed by its stored name: index 0 with "Town" gives
    // "0Town". raceNames needs at least numberOfRaces entries.
    for (int race = 0; race < races->numberOfRaces; ++race)
        names.push_back(std::to_string(race) + races->raceNames[static_cast<std::size_t>(race)]);
    std::vector<std::string> missing;
    // Missing names are gathered first, so a single run reports them all.
    for (const std::string& name : names)
        if (!catalog->scenePath(name)) missing.push_back(name);
    EXPECT_TRUE(missing.empty()) << joined(missing);
}
