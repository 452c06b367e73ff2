// The JSON form of a store used by export and import.
#include "engine/prefs/PreferenceFile.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>

#include "PreferencePrinting.h"

namespace engine {
namespace {

TEST(PreferenceFile, RoundTripKeepsKeysTypesAndExactValues) {
    // The values sit at the edges of their types, and 3.0f must come back as a float although it
    // is whole. The keys are in ascending order, and comparing vectors checks the order too.
    const std::vector<PreferenceEntry> entries{
        {"", std::string("empty key")},
        {"Alpha Glass 0", 0.1f},
        {"Best Race Time 2", 9999.99f},
        {"Currency", std::numeric_limits<std::int32_t>::min()},
        // Its shortest text, read as a double and then rounded to float, would give the next float.
        {"Double rounding", std::bit_cast<float>(0x15ae43fdu)},
        {"Race Reward 1", std::numeric_limits<std::int32_t>::max()},
        {"Red 0", std::numeric_limits<float>::denorm_min()},
        {"Tiny", -std::numeric_limits<float>::max()},
        {"Vehicle Lock3", std::string("UN\"LOCKED\"\n\u00e9")},
        {"Whole float", 3.0f},
    };
    EXPECT_EQ(preferencesFromJson(preferencesToJson(entries)), entries);
}

TEST(PreferenceFile, FloatsAreWrittenInTheirShortestForm) {
    const std::string json = preferencesToJson({{"Red 0", 0.1f}});
    // The line break in the searched text ends the number right after 0.1, so the longer digits of
    // the float widened to double, 0.10000000149..., would not match.
    EXPECT_NE(json.find("\"value\": 0.1\n"), std::string::npos) << json;
}

TEST(PreferenceFile, AcceptsAWholeNumberForAFloat) {
    const auto entries = preferencesFromJson(
        R"({"format": "laneway preferences", "version": 1, "preferences": {"Red 0": {"type": "float", "value": 1}}})");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].value, PreferenceValue(1.0f));
}

struct BadDocument {
    const char* name;
    std::string text;
    // Text that the error message has to contain, so a document refused for the wrong reason fails
    // the test.
    std::string mentions;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadDocument.
void PrintTo(const BadDocument& c, std::ostream* out) { *out << c.name; }

class PreferenceFileRejects : public ::testing::TestWithParam<BadDocument> {};

// Wraps a fragment in a valid header, which leaves the fragment as the only thing to reject.
std::string document(const std::string& preferences) {
    return R"({"format": "laneway preferences", "version": 1, "preferences": )" + preferences + "}";
}

TEST_P(PreferenceFileRejects, NamingWhereTheProblemIs) {
    try {
        preferencesFromJson(GetParam().text);
        // FAIL records the failure and returns without throwing, so the handler below doesn't see
        // it. An exception of another type isn't caught here and also fails the test.
        FAIL() << "accepted";
    } catch (const BadPreferenceFile& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().mentions), std::string::npos) << error.what();
    }
}

// The integer cases lie one step outside the 32-bit range, and 1e39 fits a double but exceeds the
// largest float, about 3.4e38. By contrast 1e400 exceeds even a double, so it is expected to fail
// as JSON. The name field becomes part of the test name, so it must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    BadDocuments, PreferenceFileRejects,
    ::testing::Values(
        BadDocument{"NotJson", "{\"format\": ", "not valid JSON"},
        BadDocument{"NumberBeyondADouble", document(R"({"Currency": {"type": "float", "value": 1e400}})"),
                    "not valid JSON"},
        BadDocument{"NotAnObject", "[1, 2]", "document"},
        BadDocument{"OtherFormat", R"({"format": "other", "version": 1, "preferences": {}})", "format"},
        BadDocument{"FormatNotText", R"({"format": 3, "version": 1, "preferences": {}})", "format"},
        BadDocument{"LaterVersion", R"({"format": "laneway preferences", "version": 2, "preferences": {}})", "version"},
        BadDocument{"ExtraField", R"({"format": "laneway preferences", "version": 1, "preferences": {}, "x": 1})",
                    "document"},
        BadDocument{"PreferencesNotAnObject", document("[]"), "preferences"},
        BadDocument{"EntryNotAnObject", document(R"({"Currency": 5})"), "\"Currency\""},
        BadDocument{"MissingValue", document(R"({"Currency": {"type": "int"}})"), "\"Currency\""},
        BadDocument{"UnknownType", document(R"({"Currency": {"type": "long", "value": 5}})"), "\"type\""},
        BadDocument{"FractionForInt", document(R"({"Currency": {"type": "int", "value": 1.5}})"), "\"Currency\""},
        BadDocument{"IntTooLarge", document(R"({"Currency": {"type": "int", "value": 2147483648}})"), "whole number"},
        BadDocument{"IntTooSmall", document(R"({"Currency": {"type": "int", "value": -2147483649}})"), "whole number"},
        BadDocument{"FloatTooLarge", document(R"({"Red 0": {"type": "float", "value": 1e39}})"), "\"Red 0\""},
        BadDocument{"TextForFloat", document(R"({"Red 0": {"type": "float", "value": "0.5"}})"), "\"Red 0\""},
        BadDocument{"NumberForString", document(R"({"Audio": {"type": "string", "value": 1}})"), "\"Audio\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
