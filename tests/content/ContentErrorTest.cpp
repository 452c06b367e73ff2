/*
 * Feeds faulty object documents to a DocumentBuilder and checks that the ContentError it throws
 * tells an author where to look. Each row of the table pairs one fault with the pieces of text its
 * message must contain, and a single loop builds the document, resolves its references and
 * searches the message. A new fault needs just a new row.
 */
#include <gtest/gtest.h>

#include "engine/content/DocumentBuilder.h"
#include "engine/core/Engine.h"
#include "tests/content/FixtureComponents.h"

using namespace engine;

namespace {
struct BadDocument {
    const char* what;
    const char* json;
    // All of these must occur in the message; the quotes in "\"Car/Sign\"" are part of the text
    // searched for, so the path has to appear quoted.
    std::vector<std::string> mentions;
};

const BadDocument kBadDocuments[] = {
    {"unknown component type", R"({"name": "Car", "components": [{"type": "Rocket"}]})", {"cars.json", "\"Car\"", "Rocket"}},
    {"unknown field", R"({"name": "Car", "children": [{"name": "Sign", "components": [{"type": "Label", "txt": "x"}]}]})",
     {"cars.json", "\"Car/Sign\"", "Label.txt", "unknown field"}},
    {"wrong value type", R"({"name": "Car", "components": [{"type": "Pointer", "speed": "fast"}]})",
     {"\"Car\"", "Pointer.speed", "expected a number"}},
    {"dangling reference", R"({"name": "Car", "components": [{"type": "Pointer", "target": "Car/Wheel"}]})",
     {"\"Car\"", "Pointer.target", "Car/Wheel", "names no object"}},
    {"reference to an object without that component",
     R"({"name": "Car", "components": [{"type": "Pointer", "peer": "Car/Plain"}], "children": [{"name": "Plain"}]})",
     {"Pointer.peer", "Car/Plain", "no such component"}},
    {"unknown object key", R"({"name": "Car", "colour": "red"})", {"\"Car\"", "colour"}},
    {"object without a name", R"({"tag": "Player"})", {"name"}},
    {"bad layer", R"({"name": "Car", "layer": "Nowhere"})", {"layer"}},
    {"vector of the wrong size", R"({"name": "Car", "position": [1, 2]})", {"position", "3"}},
};
}  // namespace

TEST(ContentErrors, EveryFaultNamesTheFileTheObjectAndTheField) {
    for (const auto& bad : kBadDocuments) {
        // A new engine and scene for each row, so that objects left half built by one failure
        // cannot be found by the next document.
        Engine engine;
        Scene& scene = engine.createEmptyScene("Test");
        scene.setDormant();
        DocumentBuilder builder(scene, "cars.json");
        try {
            builder.buildObject(Json::parse(bad.json));
            // Inside the try as well, because a reference can be checked only against objects that
            // have been built.
            builder.resolveReferences();
            ADD_FAILURE() << bad.what << ": no error";
        } catch (const ContentError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find("cars.json"), std::string::npos) << bad.what << ": " << message;
            for (const auto& m : bad.mentions)
                EXPECT_NE(message.find(m), std::string::npos) << bad.what << ": \"" << m << "\" missing in: " << message;
        }
    }
}
