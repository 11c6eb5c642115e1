/*
 * Writes small string tables into a temporary folder and checks how a text is looked up, filled in
 * and found again by its Korean wording. The main table, the menu table and the Chinese pack
 * overlap on purpose, so each key shows which source wins. The module keeps its state between
 * calls, so the fixture resets it on both sides of a test.
 */
#include "localization/localization.h"

#include <gmock/gmock.h>

#include "engine/core/io/preferences.h"
#include "engine/core/profile.h"
#include "support/captured_log.h"
#include "support/folders.h"

namespace Quorvane::RodedLocalization {
namespace {

class Localization : public testing::Test {
protected:
    Localization() {
        Profile::Current().assetFolder = Profile::Current().dataFolder = folder.Path();
        // Forgets what an earlier test loaded. The tables are read only when first needed, which
        // lets a test rewrite them in its own body.
        Reset();
        WriteTable("Quorvane", R"({"entries": [
            {"key": "silent", "ko": "조용", "en": "Silent"},
            {"key": "english", "ko": "같은", "en": "English"},
            {"key": "korean", "ko": "같은"},
            {"key": "menu", "ko": "옛", "en": "Old"},
            {"key": "pay", "ko": "{gold} {count} {gold}", "en": "-"}]})");
        WriteTable("Menu", R"({"entries": [{"key": "menu", "ko": "새", "en": "New"}]})");
        WriteTable("Languages/zh-CN", R"({"code": "zh-CN", "entries": [
            {"key": "silent", "text": ""},
            {"key": "pay", "text": "{count}把{gold}，{other}{}{{gold}{count"}]})");
    }
    ~Localization() override { Reset(); }

    void WriteTable(const std::string& name, std::string_view text) const {
        folder.Write("Zerur/Localization/" + name + ".json", text);
    }

    Testing::CapturedLog log;
    Testing::TemporaryFolder folder;
};

TEST_F(Localization, FallsThroughPackTablesFallbackAndKey) {
    // An empty text in the pack counts as a translation, so the fallback is not used.
    EXPECT_EQ(T("silent", "fallback"), "");
    EXPECT_EQ(T("english", "fallback"), "English");
    EXPECT_EQ(T("menu"), "New");
    // A row that has only Korean gives the caller's fallback and not the Korean text.
    EXPECT_EQ(T("korean", "fallback"), "fallback");

    // The key is a temporary that is gone after this statement, so the reference must lead to text
    // that the module keeps.
    const std::string& outlivesItsKey = T(std::string("a key that no table holds"));
    EXPECT_EQ(outlivesItsKey, "a key that no table holds");
}

TEST_F(Localization, NumbersArgumentsByTheKoreanText) {
    // The Korean text names gold first and count second, so gold takes 1.5 and count takes 3,
    // although the Chinese text has them the other way round. The repeated gold uses up no
    // argument, the spare one is ignored, and unknown names and unclosed braces stay as they are.
    EXPECT_EQ(F("pay", 1.5, 3, "spare"), "3把1.5，{other}{}{1.5{count");
    EXPECT_EQ(F("pay", std::string("x")), "{count}把x，{other}{}{x{count");
    EXPECT_EQ(F("pay"), T("pay"));
    EXPECT_EQ(F("no row for {this}", 7), "no row for 7");
}

TEST_F(Localization, FindsTheFirstKeyOfAKoreanText) {
    EXPECT_EQ(KeyForKorean("같은"), "english");
    EXPECT_EQ(KeyForKorean("새"), "menu");
    // The menu table replaced the row with this wording, so it no longer leads to a key.
    EXPECT_EQ(KeyForKorean("옛"), std::nullopt);
}

TEST_F(Localization, EveryLanguageResolvesToChinese) {
    const Subscription listener = Changed().Subscribe([] { ADD_FAILURE() << "The language changed."; });
    SetLanguage("en", true);
    SetLanguage(false, false);
    EXPECT_EQ(Preferences::Text(PreferenceKey), "zh-CN");
    EXPECT_EQ(Version(), 1);
    EXPECT_TRUE(IsEnglish());
    EXPECT_EQ(DialogueCharactersPerSecond(), 29);
}

TEST_F(Localization, ABadFileLeavesTheOthersWorking) {
    WriteTable("Quorvane", "{");
    // This pack can be read but carries the wrong code, so its text is not used. Only the broken
    // main table is reported.
    WriteTable("Languages/zh-CN", R"({"code": "ja", "entries": [{"key": "menu", "text": "新しい"}]})");
    EXPECT_EQ(T("menu"), "New");
    EXPECT_THAT(log.problems, testing::ElementsAre(testing::HasSubstr("Zerur/Localization/Quorvane")));
}

}  // namespace
}  // namespace Quorvane::RodedLocalization
