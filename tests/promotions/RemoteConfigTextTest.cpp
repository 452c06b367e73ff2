/*
 * Pins down how values are cut out of a configuration text and turned into numbers, id lists and
 * button variants. The text has no real structure: a value is whatever lies between the first
 * match of a key and the next match of its end marker, which makes the order of entries
 * significant. Reads that cannot succeed throw RemoteConfigError.
 */
#include <gtest/gtest.h>

#include "game/promotions/RemoteConfigText.h"

namespace {

TEST(RemoteConfigText, AValueRunsFromTheFirstKeyToTheNextEndMarker) {
    const RemoteConfigText config("x adsfahal=adsJustDialog=tainjaadsfahal adsfahal=other=tainjaadsfahal");
    EXPECT_EQ(config.value("adsfahal=", "=tainjaadsfahal"), "adsJustDialog");
    EXPECT_THROW(config.value("adsfahal=", "=TainjaAdsfahal"), RemoteConfigError);  // markers are case-sensitive
    EXPECT_TRUE(config.contains("adsJustDialog"));
}

TEST(RemoteConfigText, TheFirstOccurrenceCountsEvenInsideAnotherKey) {
    const RemoteConfigText late("tedadaniads=2=tainjatedadaniads aniads=fahalast=tainjaaniads");
    // The first "aniads=" sits at position 5, inside "tedadaniads=", so the value starts at 12 and
    // reads "2=tainjatedadaniads aniads=fahalast".
    EXPECT_NE(late.value("aniads=", "=tainjaaniads"), "fahalast");
    const RemoteConfigText early("aniads=fahalast=tainjaaniads tedadaniads=2=tainjatedadaniads");
    EXPECT_EQ(early.value("aniads=", "=tainjaaniads"), "fahalast");
    EXPECT_EQ(early.integer("tedadaniads=", "=tainjatedadaniads"), 2);
}

TEST(RemoteConfigText, AMissingKeyReadsFromPositionMinusOne) {
    // "k=" is missing: its value starts at -1 + 2 = 1, so the text up to the marker is read.
    const RemoteConfigText config("abc=END");
    EXPECT_EQ(config.value("k=", "=END"), "bc");
    // The start is -1 + 8 = 7, the end of the text, and no marker follows.
    EXPECT_THROW(config.value("missing=", "=nowhere"), RemoteConfigError);
}

TEST(RemoteConfigText, AnEndMarkerSearchedFromAnotherEntry) {
    const RemoteConfigText after("tedadaniads=1=tainjatedadaniads RandomShowDialogAniAds=3=tainjaRandomShowDialogAniAds");
    // The third argument only sets where the search for the end marker begins; the value still
    // starts at its own key.
    EXPECT_EQ(after.valueEndingAfter("RandomShowDialogAniAds=", "=tainjaRandomShowDialogAniAds", "tedadaniads="), "3");
    // Written before "tedadaniads=", its end marker lies behind where the search starts.
    const RemoteConfigText before("RandomShowDialogAniAds=3=tainjaRandomShowDialogAniAds tedadaniads=1=tainjatedadaniads");
    EXPECT_THROW(before.valueEndingAfter("RandomShowDialogAniAds=", "=tainjaRandomShowDialogAniAds", "tedadaniads="),
                 RemoteConfigError);
}

TEST(RemoteConfigText, IntegersAreDecimalWithinThirtyTwoBits) {
    // Blanks around the number and one sign are accepted. The lowest value is written as a
    // subtraction because 2147483648 does not fit an int literal.
    const std::pair<const char*, int> good[] = {{"42", 42}, {" 7 ", 7}, {"+5", 5}, {"-3", -3}, {"\n2147483647\t", 2147483647},
                                                {"-2147483648", -2147483647 - 1}};
    for (const auto& [text, value] : good) EXPECT_EQ(parseConfigInt(text), value) << text;
    for (const char* bad : {"", " ", "abc", "4 2", "2147483648", "-2147483649", "99999999999999999999", "0x10", "+-1", "1e3", "٣"})
        EXPECT_THROW(parseConfigInt(bad), RemoteConfigError) << bad;
}

TEST(RemoteConfigText, IdListsAreCutEveryNineCharacters) {
    EXPECT_EQ(parseIdList("123456789987654321"), (std::vector<int>{123456789, 987654321}));
    // Twenty characters give 9 + 9 + 2, and the short rest counts as an id too.
    EXPECT_EQ(parseIdList("12345678998765432112"), (std::vector<int>{123456789, 987654321, 12}));
    EXPECT_TRUE(parseIdList("").empty());
    // One bad character rejects the whole list.
    EXPECT_THROW(parseIdList("12345678x"), RemoteConfigError);
}

TEST(RemoteConfigText, ButtonWordsPickOneOfNineVariants) {
    // Words are case-sensitive, and an unknown or empty one falls back to variant 1.
    const std::pair<const char*, int> cases[] = {{"vrood", 1}, {"moshaede", 2}, {"nasb", 3}, {"clickkonid", 4}, {"namayesh", 5},
                                                 {"taeed", 6}, {"hozviat", 7}, {"sabtnam", 8}, {"follow", 9}, {"Follow", 1}, {"", 1}};
    for (const auto& [word, variant] : cases) EXPECT_EQ(buttonVariant(word), variant) << word;
}

TEST(RemoteConfigText, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    // The explicit length keeps the zero byte in the text; without it the string would end there.
    // Each of the two invalid bytes becomes one U+FFFD.
    const RemoteConfigText config(std::string("a=\xff\xfe=b\0c", 9));
    EXPECT_EQ(config.value("a=", "=b"), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
