// The scenario command "screenshot FILE" with no window: an offscreen 1280x720 PNG of the scene.
#include <sstream>

#include <gtest/gtest.h>
#include <stb_image.h>

#include "engine/core/Engine.h"
#include "engine/scenario/ScenarioRunner.h"

namespace engine::test {

TEST(ScreenshotCommandTest, WritesAPngOfTheCurrentScene) {
    const std::filesystem::path folder = std::getenv("LANEWAY_TEST_TMP") ? std::getenv("LANEWAY_TEST_TMP") : "/tmp";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "scenario-shot.png";
    // Removes the picture of an earlier run, so the size check below can only succeed on a file
    // written now. A missing file is no error here.
    std::filesystem::remove(file);
    Engine engine;
    engine.createEmptyScene("Empty");
    std::ostringstream out;
    // The path is quoted because the folder's name may contain spaces.
    ASSERT_EQ(ScenarioRunner(engine, out).runText("screenshot \"" + file.string() + "\"\n"), ScenarioResult::Passed)
        << out.str();
    int width = 0, height = 0, channels = 0;
    ASSERT_TRUE(stbi_info(file.c_str(), &width, &height, &channels));
    EXPECT_EQ(width, 1280);
    EXPECT_EQ(height, 720);

    // The line itself is well formed, so the bad folder shows only when the command runs: Failed,
    // not Malformed.
    EXPECT_EQ(ScenarioRunner(engine, out).runText("screenshot /nonexistent-folder/shot.png\n"), ScenarioResult::Failed);
}

}  // namespace engine::test
