// The store's rules as the game sees them, on an in-memory store.
#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

#include <limits>

#include "PreferencePrinting.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(PreferenceStore, AbsentKeysYieldTheCallersDefault) {
    PreferenceStore store;
    EXPECT_FALSE(store.hasKey("Currency"));
    EXPECT_EQ(store.getInt("Currency", 7), 7);
    EXPECT_EQ(store.getInt("Currency"), 0);
    EXPECT_EQ(store.getFloat("Red 0", 0.25f), 0.25f);
    EXPECT_EQ(store.getString("Audio", "ON"), "ON");
    EXPECT_EQ(store.getString("Audio"), "");
    // `value` has no default to give, so an absent key comes back as an empty result.
    EXPECT_FALSE(store.value("Currency"));
}

TEST(PreferenceStore, KeepsEachTypeExactly) {
    PreferenceStore store;
    store.setInt("min", std::numeric_limits<std::int32_t>::min());
    store.setInt("max", std::numeric_limits<std::int32_t>::max());
    // The smallest positive float; rounding to zero or printing with a fixed number of decimals
    // would lose it.
    store.setFloat("tiny", std::numeric_limits<float>::denorm_min());
    store.setFloat("third", 1.0f / 3.0f);
    // The length is needed because a string built from the literal alone would end at the embedded
    // zero. 3 + 1 + 5 + 1 + 10 characters make 20.
    store.setString("text", std::string("two\nlines\0and a zero", 20));
    store.setString("empty", "");
    // The defaults passed from here on differ from the stored values, so falling back to a default
    // cannot pass for a successful read.
    EXPECT_EQ(store.getInt("min", 1), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store.getInt("max", 1), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(store.getFloat("tiny", 1), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(store.getFloat("third", 1), 1.0f / 3.0f);
    EXPECT_EQ(store.getString("text", "x"), std::string("two\nlines\0and a zero", 20));
    // An empty string is a stored value, not an absent one, so the default "x" is not used.
    EXPECT_EQ(store.getString("empty", "x"), "");
    EXPECT_TRUE(store.hasKey("empty"));
}

// A key stored with one type reads as the default through the other two getters.
TEST(PreferenceStore, AKeyOfAnotherTypeYieldsTheDefault) {
    PreferenceStore store;
    store.setInt("int", 5);
    store.setFloat("float", 5.5f);
    store.setString("string", "5");
    // Nothing is converted: the int 5 does not read as 5.0, nor the text "5" as 5. The default of
    // -1 or "d" equals none of the stored values, so a conversion would show.
    EXPECT_EQ(store.getFloat("int", -1), -1);
    EXPECT_EQ(store.getString("int", "d"), "d");
    EXPECT_EQ(store.getInt("float", -1), -1);
    EXPECT_EQ(store.getString("float", "d"), "d");
    EXPECT_EQ(store.getInt("string", -1), -1);
    EXPECT_EQ(store.getFloat("string", -1), -1);
}

TEST(PreferenceStore, AWriteOfAnotherTypeReplacesTheValue) {
    PreferenceStore store;
    store.setInt("Race Reward 1", 500);
    store.setString("Race Reward 1", "five hundred");
    // The key has one value at a time: the earlier 500 is gone, not hidden behind the text.
    EXPECT_EQ(store.getInt("Race Reward 1", -1), -1);
    EXPECT_EQ(store.getString("Race Reward 1"), "five hundred");
}

TEST(PreferenceStore, KeysAreSortedWithTheirTypedValues) {
    PreferenceStore store;
    // Written in reverse order, so the sorted result cannot come from the order of the writes.
    store.setString("Vehicle Lock3", "UNLOCKED");
    store.setInt("Currency", 100);
    store.setFloat("Alpha Glass 0", 0.5f);
    const std::vector<PreferenceEntry> expected{
        {"Alpha Glass 0", 0.5f}, {"Currency", 100}, {"Vehicle Lock3", std::string("UNLOCKED")}};
    EXPECT_EQ(store.keys(), expected);
}

TEST(PreferenceStore, InMemoryStoreIsNotPersistent) { EXPECT_FALSE(PreferenceStore().isPersistent()); }

TEST(ProcessPreferences, WorkBeforeInstallationAndFollowTheInstalledStore) {
    // The installed store is shared by the whole process, so whatever an earlier test left is
    // dropped first.
    installPreferences(nullptr);
    preferences().setInt("Currency", 10);
    EXPECT_EQ(preferences().getInt("Currency"), 10);

    auto installed = std::make_unique<PreferenceStore>();
    installed->setInt("Currency", 99);
    installPreferences(std::move(installed));
    EXPECT_EQ(preferences().getInt("Currency"), 99);

    // Removing the installed store brings in an empty one: neither the 99 nor the 10 written
    // before the installation comes back.
    installPreferences(nullptr);
    EXPECT_FALSE(preferences().hasKey("Currency"));
}

// Keys and texts must be UTF-8, or nothing could list or export them: the game's own writes included.
TEST(PreferenceStore, TextThatIsNotUtf8IsRefused) {
    PreferenceStore store;
    LogCapture log;
    // Each bad text breaks UTF-8 in its own way: 0xff never occurs in it, 0xc3 starts a two-byte
    // character that is cut off, and ed a0 80 encodes a surrogate. In the batch, the valid
    // Currency is refused along with its bad neighbour.
    store.setInt("bad\xffkey", 1);
    store.setString("Name", "bad\xc3");
    EXPECT_FALSE(store.setAll({{"Currency", 5}, {"over\xed\xa0\x80long", 1}}));
    EXPECT_TRUE(store.keys().empty());
    EXPECT_TRUE(log.contains("UTF-8")) << log.text();
    // The same 0xc3, now followed by its second byte, is a complete character and is accepted.
    store.setString("Name", "Zo\xc3\xab");
    EXPECT_EQ(store.getString("Name"), "Zo\xc3\xab");
}

}  // namespace
}  // namespace engine
