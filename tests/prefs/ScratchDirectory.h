#pragma once
// A fresh, empty directory per test under the build tree's test-tmp folder, left behind for a look
// after a failure.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace laneway::testing {

inline std::filesystem::path scratchDirectory() {
    const char* root = std::getenv("LANEWAY_TEST_TMP");
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    const std::filesystem::path directory =
        std::filesystem::path(root ? root : std::filesystem::temp_directory_path().string()) / name;
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    return directory;
}

}  // namespace laneway::testing
