/*
 * Checks how the data directory is chosen from the environment and where the preference file sits
 * inside it, with each variable restored when its guard leaves scope.
 */
#include "engine/prefs/DataDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace engine {
namespace {

// Sets or clears an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        // The old value is copied because setenv or unsetenv may invalidate the pointer from
        // getenv.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnvironment() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataDirectory, FollowsXdgDataHome) {
    ScopedEnvironment xdg("XDG_DATA_HOME", "/srv/data");
    EXPECT_EQ(defaultDataDirectory(), "/srv/data/laneway");
}

TEST(DataDirectory, FallsBackToHomeWithoutAnAbsoluteXdgDataHome) {
    ScopedEnvironment home("HOME", "/home/player");
    for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/data"}) {
        // A null value clears the variable. The guard lives for one pass, so its change is undone
        // before the next value.
        ScopedEnvironment unset("XDG_DATA_HOME", xdg);
        EXPECT_EQ(defaultDataDirectory(), "/home/player/.local/share/laneway") << (xdg ? xdg : "unset");
    }
}

TEST(DataDirectory, HoldsThePreferenceFile) {
    EXPECT_EQ(preferenceFile("/d"), "/d/preferences.sqlite");
}

}  // namespace
}  // namespace engine
