// A writing process killed with SIGKILL at random moments: the next run must open the store and
// find every write that the killed process had acknowledged.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <random>
#include <thread>

#include "PreferencePrinting.h"
#include "ScratchDirectory.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

constexpr int keyCount = 60;

// Write number i goes to key i % keyCount, whose type is fixed by that key, so all three kinds of
// value are written while the process dies.
std::string keyOf(int i) { return "k" + std::to_string(i % keyCount); }

PreferenceValue valueOf(int i) {
    switch (i % keyCount % 3) {
    case 0: return i;
    case 1: return static_cast<float>(i);
    default: return "write " + std::to_string(i);
    }
}

[[noreturn]] void writeUntilKilled(const fs::path& file, int first, int acknowledgements) {
    auto store = PreferenceStore::open(file);
    for (int i = first;; ++i) {
        store->set(keyOf(i), valueOf(i));
        if (write(acknowledgements, &i, sizeof i) != sizeof i) _exit(3);
    }
}

struct Round {
    int first = 0;
    int killAfter = 0;  // acknowledgements to wait for
    std::chrono::microseconds extraDelay{0};
};

// Returns the last acknowledged write, or first - 1 when none was.
int runAndKill(const fs::path& file, const Round& round) {
    int pipeEnds[2];
    EXPECT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        writeUntilKilled(file, round.first, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    int last = round.first - 1;
    int value = 0;
    for (int seen = 0; seen < round.killAfter && read(pipeEnds[0], &value, sizeof value) == sizeof value; ++seen) {
        last = value;
    }
    std::this_thread::sleep_for(round.extraDelay);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // Whatever is still in the pipe was acknowledged before the kill too.
    while (read(pipeEnds[0], &value, sizeof value) == sizeof value) last = value;
    close(pipeEnds[0]);
    return last;
}

TEST(PreferenceStoreCrash, EveryAcknowledgedWriteSurvivesSigkill) {
    const fs::path file = laneway::testing::scratchDirectory() / "preferences.sqlite";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::map<std::string, PreferenceValue> acknowledged;

    int next = 0;
    for (int roundNumber = 0; roundNumber < 25; ++roundNumber) {
        const Round round{next, std::uniform_int_distribution<int>(0, 400)(random),
                          std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random))};
        const int last = runAndKill(file, round);
        for (int i = round.first; i <= last; ++i) acknowledged[keyOf(i)] = valueOf(i);
        const int inFlight = last + 1;

        LogCapture log;
        auto store = PreferenceStore::open(file);
        ASSERT_EQ(log.text(), "") << "round " << roundNumber;
        ASSERT_TRUE(store->isPersistent());
        for (const auto& [key, value] : acknowledged) {
            const auto stored = store->value(key);
            ASSERT_TRUE(stored) << key << " round " << roundNumber;
            if (key == keyOf(inFlight) && *stored == valueOf(inFlight)) continue;
            ASSERT_EQ(*stored, value) << key << " round " << roundNumber;
        }
        // The write in flight may or may not have landed; later rounds expect whichever did.
        if (const auto landed = store->value(keyOf(inFlight))) acknowledged[keyOf(inFlight)] = *landed;
        next = inFlight + 1;
    }
    EXPECT_FALSE(acknowledged.empty());
}

}  // namespace
}  // namespace engine
