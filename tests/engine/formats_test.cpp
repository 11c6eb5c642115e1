/*
 * Checks number, date and digest formatting and the regular expressions against fixed expected
 * texts. The cases sit where a simple method goes wrong: ties in rounding, carries, empty matches,
 * and times before the epoch.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/date.h"
#include "engine/core/io/digest.h"
#include "engine/core/strings/number_format.h"
#include "engine/core/strings/regex.h"

namespace Engine {
namespace {

TEST(NumberFormat, RoundsTheDecimalNumberWithHalvesAwayFromZero) {
    // The double nearest 2.675 lies just below it, so rounding the binary value would give 2.67;
    // the shortest decimal form is rounded instead, giving 2.68. A carry may lengthen the result,
    // as in 100.00 or 1E+100, and a negative number that rounds to zero loses its sign.
    const std::pair<std::string, std::string> cases[] = {
        {FormatFixed(2.675, 2), "2.68"},
        {FormatFixed(1.15f, 1), "1.2"},
        {FormatFixed(-2.5, 0), "-3"},
        {FormatFixed(99.996, 2), "100.00"},
        {FormatFixed(0.05, 1), "0.1"},
        {FormatFixed(0.005, 1), "0.0"},
        {FormatFixed(-0.004, 2), "0.00"},
        {FormatTrimmed(3.0, 2), "3"},
        {FormatTrimmed(100.0, 2), "100"},
        {FormatTrimmed(1.0204, 3), "1.02"},
        {FormatGrouped(0), "0"},
        {FormatGrouped(999.5), "1,000"},
        {FormatGrouped(-123456789), "-123,456,789"},
        {FormatScientific(1.2345e15, 3), "1.235E+15"},
        {FormatScientific(9.9996e99, 3), "1E+100"},
        {FormatNumber(0.1f), "0.1"},
        {FormatNumber(120.0), "120"},
        {FormatGrouped(INFINITY), "Infinity"},
        {FormatTrimmed(NAN, 2), "NaN"},
    };
    for (const auto& [written, expected] : cases) {
        EXPECT_EQ(written, expected);
    }
}

TEST(Regex, LooksAroundAndKnowsUnicode) {
    const Regex gold(R"((?<=[\d—])\s*G(?=$|[\s。]))");
    // The spaces before G go with the match. The full-width digit counts as a digit, while Gems
    // fails the lookahead and the last G the lookbehind.
    EXPECT_EQ(gold.Replace("得到 12 G。— G ３G 5 Gems G", "$"), "得到 12$。—$ ３$ 5 Gems G");
    EXPECT_TRUE(gold.IsMatch("\xFF 1G"));
    EXPECT_FALSE(gold.IsMatch({}));
}

TEST(Regex, GivesGroupsByNumberAndByName) {
    const Regex words("(?<great>大吉)|(?<good>吉)");
    EXPECT_EQ(words.Replace("吉大吉", [](const Regex::Match& match) { return match.Group("great") ? "2" : "1"; }),
              "12");
    // A reference to a group that the pattern lacks becomes empty text.
    EXPECT_EQ(Regex(R"((?i)(token=)\S+)").Replace("a TOKEN=x b", "$1?$5"), "a TOKEN=? b");
}

TEST(Regex, SearchesOnFromAPlaceAndStillSeesWhatLiesBefore) {
    const Regex after(R"(\Gb|(?<=a)c)");
    // \G matches only at the place where the search starts, here 1.
    EXPECT_EQ(after.Search("abc", 1)->Text(), "b");
    EXPECT_EQ(after.Search("bac", 2)->Begin(), 2u);
    EXPECT_FALSE(after.Search("abc", 2));
    EXPECT_FALSE(after.Search("ab", 9));
}

TEST(Regex, SurvivesEmptyMatchesLongTextsAndBadPatterns) {
    // An empty match precedes 剑, then x matches, then there is another empty match at the end. The
    // search must step over the whole character, not one byte of it.
    EXPECT_EQ(Regex("x*").Replace("剑x", "-"), "-剑--");
    EXPECT_EQ(Regex("(?:a|b)+").Replace(std::string(200'000, 'a'), "-"), "-");
    EXPECT_THROW(Regex("("), RegexError);
}

TEST(Digest, MatchesThePublishedVectors) {
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ToBase64(""), "");
    EXPECT_EQ(ToBase64("foob"), "Zm9vYg==");
}

TEST(Date, CrossesMonthsYearsAndTheEpoch) {
    const Date start{2026, 12, 1};
    EXPECT_EQ(start.Weekday(), 2);
    EXPECT_EQ(start.AddDays(31), (Date{2027, 1, 1}));
    EXPECT_EQ((Date{2028, 2, 1}).DaysInMonth(), 29);
    EXPECT_EQ(FormatTimestamp(1'796'113'805'025), "2026-12-01T08:30:05.0250000Z");
    // Division towards zero would put this moment on the first day of 1970.
    EXPECT_EQ(FormatDateTime(-1), "1969-12-31 23:59:59");
}

}  // namespace
}  // namespace Engine
