/*
 * Pins down the conventions of the math, random and text helpers with small worked cases: axes and
 * rotation order, box hits, rounding, colour notation, repeatable chance and UTF-8. The cases lean
 * towards edges where a straightforward formula breaks down, such as parallel directions, NaN and
 * cut-off characters.
 */
#include <gtest/gtest.h>

#include "engine/core/math/color.h"
#include "engine/core/math/shapes.h"
#include "engine/core/random.h"
#include "engine/core/strings/utf8.h"

namespace Engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_LE(Distance(actual, expected), tolerance) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(Rotation, FollowsOurAxes) {
    ExpectNear(Quaternion::Euler(0, 90, 0) * kForward, kRight);
    ExpectNear(Quaternion::Euler(90, 0, 0) * kForward, -kUp);
    ExpectNear(Quaternion::Euler(0, 0, 90) * kRight, kUp);
    // Roll takes right to up, pitch takes that forward, and yaw takes that to the right again.
    ExpectNear(Quaternion::Euler(90, 90, 90) * kRight, kRight);
}

TEST(Rotation, EulerAnglesGiveTheSameRotationBack) {
    // Angles come back between 0 and 360: -20 becomes 340 and -100 becomes 260.
    ExpectNear(Quaternion::Euler(-20, -100, 30).EulerAngles(), {340, 260, 30}, 1e-3f);
    // At a pitch of 90 or -90, yaw and roll turn about the same axis, and a pitch of 120 can also
    // be written with other angles. So the rotations are compared and not the angles.
    for (const Vector3 angles : {Vector3{90, 40, 10}, {-90, 200, 70}, {120, 10, 0}, {0, 180, 0}}) {
        const Quaternion rotation = Quaternion::Euler(angles);
        EXPECT_LT(Angle(rotation, Quaternion::Euler(rotation.EulerAngles())), 0.1f);
    }
}

// A zero direction gives no rotation. Looking straight up or down leaves the right side
// undetermined, and opposite vectors have no single axis between them, yet the results must still
// be valid.
TEST(Rotation, LookingSurvivesDegenerateDirections) {
    EXPECT_EQ(Quaternion::LookRotation({}), Quaternion{});
    for (const Vector3 forward : {kUp, -kUp, -kForward, Vector3{1, 2, -3}.Normalized()}) {
        ExpectNear(Quaternion::LookRotation(forward) * kForward, forward);
        ExpectNear(Quaternion::FromTo(-forward, forward) * -forward, forward);
    }
    EXPECT_NEAR((Quaternion::LookRotation({1, 2, -3}) * kRight).y, 0, 1e-5f);
}

TEST(Bounds, AreHitTouchedAndCarried) {
    // The box spans x -1 to 1, y -2 to 2 and z 4 to 6. A ray from the origin meets it at 4, one
    // that starts inside gives 0, and a box from x 1 to 3 that shares just a face counts as
    // intersecting.
    const Bounds box = Bounds::FromSize({0, 0, 5}, {2, 4, 2});
    EXPECT_EQ(box.Intersect({{}, kForward}), 4);
    EXPECT_EQ(box.Intersect({{0, 0, 5}, kUp}), 0);
    EXPECT_FALSE(box.Intersect({{}, -kForward}));
    EXPECT_FALSE(box.Intersect({{1.5f, 0, 0}, kForward}));
    EXPECT_TRUE(box.Intersects(Bounds::FromSize({2, 0, 5}, {2, 2, 2})));

    // The pitch takes the center from (0, 0, 5) to (0, -5, 0) and the offset lifts it to -4; the
    // sizes along y and z change places.
    const Bounds turned = box.Transformed(Matrix4::Compose(kUp, Quaternion::Euler(90, 0, 0)));
    ExpectNear(turned.center, {0, -4, 0});
    ExpectNear(turned.Size(), {2, 2, 4});
}

TEST(Rounding, GoesToEvenAndSaturates) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(FloorToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(CeilToInt(std::nan("")), 0);
}

TEST(Color, ReadsAndWritesHex) {
    EXPECT_EQ(Color::Parse("#ff8000")->Hex(), "FF8000");
    EXPECT_EQ(Color::Parse("#FF800000")->a, 0);
    EXPECT_FALSE(Color::Parse("#ff80zz"));
    EXPECT_EQ(Color::FromHsv(1.0f / 3, 1, 1).Hex(), "00FF00");
}

TEST(Random, RepeatsFromASavedStateAndRecoversFromZeros) {
    Random random(7);
    const RandomState saved = random.State();
    const std::uint32_t first = random.Bits();
    random.SetState(saved);
    EXPECT_EQ(random.Bits(), first);

    random.SetState({});
    std::array<int, 10> counts{};
    for (int i = 0; i < 10000; ++i) {
        ++counts.at(random.Integer(0, 10));
    }
    // About 1000 hits per number are expected with a standard deviation of 30, so 880 leaves four
    // deviations of room. An index of 10 would make at() throw, so the upper bound must stay
    // excluded.
    EXPECT_GT(std::ranges::min(counts), 880);
}

TEST(Utf8, CountsCharactersAndSurvivesBadBytes) {
    EXPECT_EQ(Utf8::Length("大吉 +2"), 5);
    EXPECT_EQ(Utf8::Prefix("大吉 +2", 2), "大吉");
    EXPECT_EQ(Utf8::Trim("\u3000 平 \n"), "平");
    // The two bytes begin a three-byte character that never ends; each becomes a replacement
    // character of its own.
    EXPECT_EQ(Utf8::Decode("a\xE5\xA4"), U"a\uFFFD\uFFFD");
    EXPECT_EQ(Utf8::ToUtf16("𠮷").size(), 2u);
}

}  // namespace
}  // namespace Engine
