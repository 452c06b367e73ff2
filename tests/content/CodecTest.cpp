/*
 * Turns values into JSON and back through FieldCodec, and checks that reading a registered struct
 * either fills its fields or throws a ContentError. The small enum and struct registered first
 * give the codec something of every kind to work on: an enum, a fixed array, a list and a curve.
 * The first test pairs write with read through roundTrip; the second reads hand-written JSON, then
 * runs a table of bad documents through the same codec.
 */
#include <gtest/gtest.h>

#include "engine/core/FieldCodec.h"

using namespace engine;

namespace {
enum class Drive { Front = 0, Rear = 1, All = 2 };
// The numbers repeat the enumerator values, so a change to Drive has to be made here as well.
LANEWAY_ENUM(Drive, {{"Front", 0}, {"Rear", 1}, {"All", 2}});

struct Tuning {
    Drive drive = Drive::All;
    std::array<float, 2> gears{};
    std::vector<Color> paints;
    Curve torque = Curve::constant(1);
};
LANEWAY_STRUCT(Tuning) {
    t.field("drive", &Tuning::drive);
    t.field("gears", &Tuning::gears);
    t.field("paints", &Tuning::paints);
    t.field("torque", &Tuning::torque);
}

template <class T>
T roundTrip(const T& value) {
    // Starts as the default value, so a reader that leaves it alone shows up as a mismatch unless
    // the input is the default too.
    T back{};
    ReadContext c;
    FieldCodec<T>::read(FieldCodec<T>::write(value), back, c);
    return back;
}
}  // namespace

TEST(Codecs, ValuesSurviveAWriteAndReadBack) {
    EXPECT_EQ(roundTrip(Vector3{1, -2, 3.5f}), (Vector3{1, -2, 3.5f}));
    EXPECT_EQ(roundTrip(Color{0.25f, 0.5f, 1, 0.75f}), (Color{0.25f, 0.5f, 1, 0.75f}));
    EXPECT_EQ(roundTrip(Drive::Rear), Drive::Rear);
    Curve ease = Curve::easeInOut(0, 0.85f, 1, 0.65f);
    EXPECT_FLOAT_EQ(roundTrip(ease).evaluate(0.3f), ease.evaluate(0.3f));
    Quaternion q = Quaternion::euler(10, 20, 30);
    EXPECT_LT(angle(roundTrip(q), q), 0.01f);
    // As a double, 0.3f is about 0.3000000119, so plain widening would put those extra digits into
    // the file.
    EXPECT_EQ(FieldCodec<float>::write(0.3f).dump(), "0.3") << "floats are written short";
}

TEST(Codecs, StructsReadEveryFieldAndRejectTheUnknown) {
    Tuning tuning;
    ReadContext c;
    c.file = "tuning.json";
    FieldCodec<Tuning>::read(Json::parse(R"({"drive": "Front", "gears": [3.2, 2.1], "paints": ["#FF0000", [0, 1, 0]],
                                            "torque": {"linear": [0, 0, 1, 2]}})"),
                             tuning, c);
    EXPECT_EQ(tuning.drive, Drive::Front);
    EXPECT_FLOAT_EQ(tuning.gears[1], 2.1f);
    ASSERT_EQ(tuning.paints.size(), 2u);
    EXPECT_EQ(tuning.paints[0], Color::red());
    // The line runs from 0 at time 0 to 2 at time 1, so halfway it gives 1.
    EXPECT_FLOAT_EQ(tuning.torque.evaluate(0.5f), 1);

    struct Case {
        const char* json;
        const char* mentions;
    } bad[] = {{R"({"drive": "Sideways"})", "Sideways"},
               {R"({"gears": [1, 2, 3]})", "gears"},
               {R"({"paints": ["#GG0000"]})", "paints[0]"},
               {R"({"torque": {"wobbly": 1}})", "wobbly"},
               {R"({"wheels": 4})", "wheels"}};
    // The context is shared with the good read above, so its file name is still expected in the
    // messages.
    for (const auto& b : bad) {
        try {
            FieldCodec<Tuning>::read(Json::parse(b.json), tuning, c);
            ADD_FAILURE() << b.json;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(b.mentions), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("tuning.json"), std::string::npos) << e.what();
        }
    }
}
