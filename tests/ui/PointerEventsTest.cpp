/*
 * Sends mouse and touch events through the fixture and checks which event entries are called. The
 * entries aim at a CallLog, which records an operation and its argument as text, so comparing its
 * strings checks both what was called and in which order. The later tests build their widgets from
 * JSON with DocumentBuilder: one taps a whole menu and then a copy of it, the other expects a
 * faulty entry to be refused.
 */
#include <gtest/gtest.h>

#include "engine/content/DocumentBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventList.h"
#include "tests/ui/UiFixture.h"

using namespace engine;

namespace {
class PointerEvents : public test::UiFixture {};
}  // namespace

TEST_F(PointerEvents, EntriesAppendedByCodeFireOnPressAndRelease) {
    auto& list = imageBox("Nitro Button", {100, 100, 80, 80}).addComponent<PointerEventList>();
    list.append({PointerEventType::Press, call("TakeString", std::string("on"))});
    list.append({PointerEventType::Release, call("TakeString", std::string("off"))});
    press({140, 140});
    EXPECT_EQ(log->calls, std::vector<std::string>{"TakeString on"});
    release({600, 600});  // released away from the button: still its release
    EXPECT_EQ(log->calls, (std::vector<std::string>{"TakeString on", "TakeString off"}));
}

TEST_F(PointerEvents, EachFingerPressesItsOwnButton) {
    auto& gas = imageBox("Gas", {1000, 500, 100, 100}).addComponent<PointerEventList>();
    gas.append({PointerEventType::Press, call("TakeString", std::string("gas"))});
    gas.append({PointerEventType::Release, call("TakeString", std::string("no gas"))});
    auto& left = imageBox("Left", {100, 500, 100, 100}).addComponent<PointerEventList>();
    left.append({PointerEventType::Press, call("TakeString", std::string("left"))});
    // Both fingers go down before the same frame and are told apart by their ids, 1 and 2.
    send(TouchEvent{1, TouchAction::Down, {1050, 550}});
    send(TouchEvent{2, TouchAction::Down, {150, 550}});
    frame();
    // Finger 2 is still down here. Left has no release entry, so a release handed to the wrong
    // button would leave "no gas" out of the log.
    send(TouchEvent{1, TouchAction::Up, {1050, 550}});
    frame();
    EXPECT_EQ(log->calls, (std::vector<std::string>{"TakeString gas", "TakeString left", "TakeString no gas"}));
}

TEST_F(PointerEvents, AHandlerHiddenByItsOwnPressGetsNoRelease) {
    SceneObject& o = imageBox("Enter", {100, 100, 80, 80});
    auto& list = o.addComponent<PointerEventList>();
    // Release is the list's only entry, so anything in the log could only have come from it.
    list.append({PointerEventType::Release, call("Ping")});
    press({140, 140});
    // The object goes inactive between press and release, as when a button closes its own menu.
    o.setActive(false);
    release({140, 140});
    EXPECT_TRUE(log->calls.empty());
}

TEST_F(PointerEvents, AMenuAuthoredInJsonHasEveryWidgetFieldAndItsReferences) {
    // Object references are written as paths from the root, such as "Menu/Play". Colours appear as
    // a hex string and as lists of three or four numbers.
    const Json document = Json::parse(R"({
      "name": "Menu", "components": [{"type": "Canvas", "referenceSize": [1280, 720], "matchWidthOrHeight": 1}],
      "children": [
        {"name": "Log", "components": [{"type": "CallLog"}]},
        {"name": "Play", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
           "position": [100, 100], "size": [200, 60]},
          {"type": "Image", "color": "#3366CC", "raycastTarget": true, "filled": false, "fillAmount": 1},
          {"type": "Button", "back": false, "interactable": true, "targetGraphic": "Menu/Play",
           "colors": {"normalColor": [1, 1, 1], "pressedColor": [0.5, 0.5, 0.5], "fadeDuration": 0},
           "onClick": [{"target": "Menu/Log", "component": "CallLog", "operation": "TakeInt", "argument": 7}]},
          {"type": "PointerEventList", "entries": [
            {"event": "Press", "call": {"target": "Menu/Log", "component": "CallLog", "operation": "TakeString",
                                        "argument": "down"}},
            {"event": "Release", "call": {"target": "Menu/Log", "component": "CallLog", "operation": "Ping"}}]}],
         "children": [{"name": "Label", "components": [
           {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
           {"type": "Text", "text": "Play", "fontSize": 28, "bold": true, "alignment": "MiddleCenter",
            "color": [0, 0, 0, 1], "lineSpacing": 1, "wrap": false}]}]}
      ]})");
    DocumentBuilder builder(scene, "menu.json");
    builder.buildObject(document);
    // Paths are resolved in a second step, after the whole tree has been built, because an object
    // may refer to itself or to one elsewhere in the tree: Play's targetGraphic is Play, and its
    // calls go to its sibling Log.
    builder.resolveReferences();
    auto* authoredLog = scene.findByPath("Menu/Log")->getComponent<test::CallLog>();

    // Play covers 100 to 300 across and 100 to 160 down, so this point is inside it.
    tap({150, 130});
    // The order is part of the check: on release, the list's Release entry is called before the
    // button's onClick.
    EXPECT_EQ(authoredLog->calls, (std::vector<std::string>{"TakeString down", "Ping", "TakeInt 7"}));

    // A copy keeps its entries, pointed at the copy's own objects.
    SceneObject& copy = scene.instantiate(*scene.findByPath("Menu"));
    // The copy lies exactly over the original, so the original is hidden to leave the tap to the
    // copy.
    scene.findByPath("Menu")->setActive(false);
    tap({150, 130});
    // Three calls are those of this tap alone; the three already recorded by the original must not
    // show up in the copy's log.
    EXPECT_EQ(copy.findChild("Log")->getComponent<test::CallLog>()->calls.size(), 3u);
}

TEST_F(PointerEvents, BadlyAuthoredEntriesNameTheFileAndTheField) {
    const Json document = Json::parse(R"({"name": "B", "components": [
        {"type": "Button", "onClick": [{"target": "B", "operation": "Ping", "argument": [1]}]}]})");
    DocumentBuilder builder(scene, "broken.json");
    // The exception is caught by hand because its message is checked too. It must come from
    // buildObject itself, before references are resolved, and name the entry by its index, counted
    // from 0.
    try {
        builder.buildObject(document);
        FAIL() << "a list argument was accepted";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("broken.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("onClick[0].argument"), std::string::npos) << e.what();
    }
}
