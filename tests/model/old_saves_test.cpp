#include "engine/core/data/json.h"
#include "engine/core/data/record.h"
#include "engine/core/io/files.h"
#include "model/progress/achievements.h"
#include "model/run/strike_memory.h"
#include "model/save/discoveries.h"
#include "model/save_fixture.h"
#include "model/settings/user_settings.h"

namespace Quorvane {
namespace {

using Kind = JsonValue::Kind;
using Place = SwordState::Place;
using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;

/// Where `written` first lacks a value of `old`, or holds it otherwise. Keys that only `written` has are of fields that
/// came later, and are no loss.
std::optional<std::string> FirstLoss(const JsonValue& old, const JsonValue& written, const std::string& path = "$") {
    if (old.GetKind() != written.GetKind()) {
        return path;
    }
    if (old.Is(Kind::Object)) {
        for (const JsonValue& member : old.AsObject()) {
            const std::string place = path + "." + member.Key();
            const JsonValue* kept = written.Find(member.Key());
            if (std::optional<std::string> loss = kept ? FirstLoss(member, *kept, place) : place) {
                return loss;
            }
        }
        return std::nullopt;
    }
    if (old.Is(Kind::Array)) {
        if (old.AsArray().size() != written.AsArray().size()) {
            return path;
        }
        for (std::size_t i = 0; i < old.AsArray().size(); ++i) {
            if (auto loss = FirstLoss(old.AsArray()[i], written.AsArray()[i], path + "[" + std::to_string(i) + "]")) {
                return loss;
            }
        }
        return std::nullopt;
    }
    const bool same = old.Is(Kind::Null) || (old.Is(Kind::Bool) && old.AsBool() == written.AsBool()) ||
                      (old.Is(Kind::Number) && old.AsDouble() == written.AsDouble()) ||
                      (old.Is(Kind::String) && old.AsString() == written.AsString());
    return same ? std::nullopt : std::optional(path);
}

/// Where two texts first differ, with a little of each from there.
std::optional<std::string> FirstDifference(std::string_view one, std::string_view other) {
    constexpr std::size_t kShown = 80;
    if (one == other) {
        return std::nullopt;
    }
    const std::size_t at = std::ranges::mismatch(one, other).in1 - one.begin();
    return "at " + std::to_string(at) + ": " + std::string(one.substr(at, kShown)) + " | " +
           std::string(other.substr(at, kShown));
}

/// Documents as an earlier build of the game wrote them: a run on its second day, with relics, consumables, today's
/// relic flags, a sword on the rack and the memory of the last blow, and beside it the settings, the codex and the
/// achievements. Beside them, "day_one" is a run on its first
/// day with a sword of grade 5 on the anvil, one on the rack and the memory of a blow.
class OldSaves : public SaveFixture {
protected:
    OldSaves() {
        Files::CreateFolder(RodedSaveStore::Root());
        for (const std::string_view name : {"run", "day_one", "settings", "codex", "achievements"}) {
            Files::Replace(PathOf(name), Fixture(name));
        }
    }

    static std::string Fixture(std::string_view name) {
        return Files::Read(Files::Join(Testing::TestFolder(), "model/old_saves/" + std::string(name) + ".json"));
    }

    /// Writing back what was read must keep every value of the file as it was.
    template <class T>
    static T ReadAndWriteBack(std::string_view name) {
        T record = RodedSaveStore::Read<T>(name).value();
        EXPECT_TRUE(RodedSaveStore::Write(name, record));
        const auto payload = [](const std::string& file) {
            return JsonValue::Parse(JsonValue::Parse(file).Find("payload")->AsString());
        };
        EXPECT_EQ(FirstLoss(payload(Fixture(name)), payload(Files::Read(PathOf(name)))), std::nullopt) << name;
        return record;
    }
};

TEST_F(OldSaves, ARunLoadsAsItWasSaved) {
    const RodedSavedRun saved = ReadAndWriteBack<RodedSavedRun>("run");
    const RodedCampaign& run = saved.campaign.value();
    EXPECT_EQ(run.round, 2);
    EXPECT_EQ(run.wallet, 1734.5);
    for (const std::string_view relic : {"insurance", "sieve", "holy", "hook", "voucher"}) {
        EXPECT_TRUE(run.Owns(relic)) << relic;
    }
    EXPECT_EQ(std::tuple(run.Uses("chalk"), run.Uses("powder"), run.Uses("ward"), run.Uses("rewind")),
              std::tuple(2, 1, 1, 1));
    EXPECT_TRUE(run.insured);
    EXPECT_TRUE(run.hookUsed);
    EXPECT_FALSE(run.pardonTriggered);
    EXPECT_FALSE(run.VoucherFreeRerollAvailable());
    EXPECT_EQ(std::tuple(run.brokenSwords, run.greatEvents, run.breakGoldEarned), std::tuple(1, 3, 500.0));

    ASSERT_EQ(saved.swords.size(), 4u);
    EXPECT_EQ(std::tuple(saved.swords[0].place, saved.swords[0].rack), std::tuple(Place::Rack, 0));
    EXPECT_TRUE(saved.swords[1].broken);
    EXPECT_EQ(std::tuple(saved.swords[2].place, saved.swords[2].grade), std::tuple(Place::Anvil, 2));
    EXPECT_EQ(saved.swords[3].place, Place::Floor);
}

TEST_F(OldSaves, ARunOfTheLastBuildIsWrittenBackByteForByte) {
    const RodedSavedRun saved = RodedSaveStore::Read<RodedSavedRun>("day_one").value();
    ASSERT_TRUE(RodedSaveStore::Write("day_one", saved));
    EXPECT_EQ(FirstDifference(Files::Read(PathOf("day_one")), Fixture("day_one")), std::nullopt);

    ASSERT_EQ(saved.swords.size(), 3u);
    const RodedSavedSword& anvil = saved.swords[0];
    EXPECT_EQ(std::tuple(anvil.place, anvil.grade, anvil.value, anvil.strikes, anvil.heated, anvil.noviceReachedFive),
              std::tuple(Place::Anvil, 5, 3600.0, 4, true, true));
    EXPECT_EQ(std::tuple(anvil.effects.successes, anvil.effects.holdStreak), std::tuple(3, 1));
    EXPECT_EQ(std::tuple(saved.swords[1].place, saved.swords[1].rack), std::tuple(Place::Rack, 1));
    EXPECT_EQ(saved.campaign.value().Uses("chalk"), 2);
}

// A sword takes all that its saved copy holds of the rules, and gives it back as it was.
TEST_F(OldSaves, EachSavedSwordPassesThroughALiveOneUnchanged) {
    const RodedSavedRun saved = RodedSaveStore::Read<RodedSavedRun>("day_one").value();
    std::vector<RodedSavedSword> swords = saved.swords;
    swords.push_back(saved.memory.value().before);
    for (const RodedSavedSword& original : swords) {
        SwordState live;
        original.Apply(live);
        live.place = original.place;
        RodedSavedSword again = RodedSavedSword::Capture(live);
        again.rack = original.rack;
        again.tribute = original.tribute;
        again.active = original.active;
        again.position = original.position;
        again.rotation = original.rotation;
        again.velocity = original.velocity;
        again.angularVelocity = original.angularVelocity;
        EXPECT_EQ(FirstLoss(JsonValue::Parse(ToJson(original)), JsonValue::Parse(ToJson(again))), std::nullopt)
            << original.serial;
    }
}

TEST_F(OldSaves, ARunsMemoryStillUndoesItsBlow) {
    const RodedSavedRun saved = RodedSaveStore::Read<RodedSavedRun>("run").value();
    const RodedSavedMemory& memory = saved.memory.value();
    ASSERT_EQ(memory.swordIndex, 2);

    RodedCampaign run = saved.campaign.value();
    run.insured = false;
    run.brokenSwords = run.greatEvents = 0;
    SwordState sword;
    saved.swords[2].Apply(sword);
    RodedStrikeMemory::Import(memory).value().Restore(sword, run, 0);
    EXPECT_EQ(sword.grade, 1);
    EXPECT_TRUE(sword.rewindNextStrikeProtected);
    EXPECT_TRUE(run.insured);
    EXPECT_EQ(std::tuple(run.brokenSwords, run.greatEvents), std::tuple(1, 3));
}

TEST_F(OldSaves, SettingsCodexAndAchievementsLoadAsTheyWereSaved) {
    const auto settings = ReadAndWriteBack<RodedSettingsData>("settings");
    EXPECT_EQ(std::tuple(settings.master, settings.sensitivity, settings.invertY, settings.frameRate),
              std::tuple(0.4f, 1.5f, true, 60));

    const auto codex = ReadAndWriteBack<RodedDiscoveries>("codex");
    EXPECT_EQ(codex.formIdSchemaVersion, RodedDiscoveries::CurrentFormIdSchemaVersion);
    EXPECT_THAT(codex.entries, ElementsAre(FieldsAre(1, 1, false), FieldsAre(2, 2, false), FieldsAre(3, 4, false),
                                           FieldsAre(5, 6, false)));
    EXPECT_THAT(codex.relics, Contains("insurance"));

    const auto achievements = ReadAndWriteBack<RodedAchievementProgress>("achievements");
    EXPECT_THAT(achievements.earned, ElementsAre(RodedAchievements::kFirstFrenzy));
}

}  // namespace
}  // namespace Quorvane
