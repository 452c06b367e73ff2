/*
 * Runs the scenario commands click, press and release against buttons in the fixture's scene. Each
 * test checks the outcome a command returns and then the log, which shows whether the button's
 * onClick was really reached.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/scenario/ScenarioCommand.h"
#include "engine/ui/Button.h"
#include "tests/ui/UiFixture.h"

using namespace engine;

namespace {
class ScenarioTaps : public test::UiFixture {
protected:
    // The widget's name is passed as one argument, so a name with a space, such as "Play Button",
    // stays whole.
    ScenarioOutcome run(const std::string& command, const std::string& name) {
        const ScenarioCommand* c = findScenarioCommand(command);
        EXPECT_TRUE(c) << command;
        std::ostringstream out;
        ScenarioContext context(engine, out, kFrame);
        return c->run(context, {name});
    }
    Button& button(const std::string& name, Rect r, const std::string& says) {
        auto& b = imageBox(name, r).addComponent<Button>();
        b.onClick.push_back(call("TakeString", says));
        return b;
    }
};
}  // namespace

TEST_F(ScenarioTaps, ClickTapsTheNamedButtonThroughThePointer) {
    button("Play Button", {100, 100, 200, 60}, "play");
    EXPECT_EQ(run("click", "Play Button").kind, ScenarioOutcome::Kind::Passed);
    EXPECT_EQ(log->calls, std::vector<std::string>{"TakeString play"});
}

TEST_F(ScenarioTaps, PressAndReleaseAreSeparateLines) {
    button("Play Button", {100, 100, 200, 60}, "play");
    EXPECT_EQ(run("press", "Play Button").kind, ScenarioOutcome::Kind::Passed);
    // onClick waits for the release. The press must therefore stay held between two commands,
    // although each one runs with a context of its own.
    EXPECT_TRUE(log->calls.empty());
    EXPECT_EQ(run("release", "Play Button").kind, ScenarioOutcome::Kind::Passed);
    EXPECT_EQ(log->calls.size(), 1u);
}

TEST_F(ScenarioTaps, ACoveredOrMissingButtonFailsWithTheReason) {
    button("Play Button", {100, 100, 200, 60}, "play");
    // Added later to the same canvas, so it lies on top. An image without a button is enough to
    // block the tap.
    imageBox("Dialog", {0, 0, 1280, 720});
    const ScenarioOutcome covered = run("click", "Play Button");
    EXPECT_EQ(covered.kind, ScenarioOutcome::Kind::Failed);
    EXPECT_NE(covered.message.find("covered by \"Dialog\""), std::string::npos) << covered.message;
    EXPECT_EQ(run("press", "Nothing Here").kind, ScenarioOutcome::Kind::Failed);
    EXPECT_TRUE(log->calls.empty());
}
