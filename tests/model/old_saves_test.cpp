#include "engine/core/data/json.h"
#include "engine/core/data/record.h"
#include "engine/core/io/files.h"
#include "model/progress/achievements.h"
#include "model/run/strike_memory.h"
#include "model/save/discoveries.h"
#include "model/save_fixture.h"
#include "model/settings/user_settings.h"
#include "support/first_change.h"

namespace Quorvane {
namespace {

using Place = SwordState::Place;
using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using Testing::FirstChange;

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

    static std::string PayloadOf(std::string_view file) { return FromJson<RodedSaveStore::Envelope>(file).payload; }

    /// Writing back what was read must keep every value of the file as it was, and give what came later its default.
    template <class T>
    static T ReadAndWriteBack(std::string_view name) {
        T record = RodedSaveStore::Read<T>(name).value();
        EXPECT_TRUE(RodedSaveStore::Write(name, record));
        EXPECT_EQ(FirstChange<T>(JsonValue::Parse(PayloadOf(Fixture(name))),
                                 JsonValue::Parse(PayloadOf(Files::Read(PathOf(name))))),
                  std::nullopt)
            << name;
        return record;
    }

    /// Where the written file first differs from the fixture with the written payload put into it and sealed with its
    /// checksum. The fixture's envelope must be what this build writes of it, so that all of the file but the payload
    /// and its checksum is held to its bytes.
    static std::optional<std::string> EnvelopeChange(std::string_view name) {
        const std::string fixture = Fixture(name);
        RodedSaveStore::Envelope envelope = FromJson<RodedSaveStore::Envelope>(fixture);
        if (std::optional<std::string> unlike =
                FirstDifference(ToJson(envelope, JsonWriter::Layout::Indented), fixture)) {
            return "the fixture's envelope is not as this build writes it, " + *unlike;
        }
        const std::string written = Files::Read(PathOf(name));
        envelope.payload = PayloadOf(written);
        envelope.checksum = RodedSaveStore::Hash(envelope.payload);
        return FirstDifference(written, ToJson(envelope, JsonWriter::Layout::Indented));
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

// The fixture is what an earlier build wrote, and is never written anew: a field that a later build adds must come back
// at its default, and everything else as it was.
TEST_F(OldSaves, ARunOfTheLastBuildComesBackWithEveryValueAndNewFieldsAtTheirDefaults) {
    const RodedSavedRun saved = ReadAndWriteBack<RodedSavedRun>("day_one");
    EXPECT_EQ(EnvelopeChange("day_one"), std::nullopt);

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
        EXPECT_EQ(FirstChange<RodedSavedSword>(JsonValue::Parse(ToJson(original)), JsonValue::Parse(ToJson(again))),
                  std::nullopt)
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

// A record with each kind of place that a save has: a field with a default of its own, a vector of records, an
// optional record, and an array whose element its record gives a value.
struct Charm {
    int level = 0;
    bool armed = false;
    ENGINE_FIELDS(Charm, level, armed)
};

struct Kit {
    int wards = 1;
    std::vector<Charm> charms;
    std::optional<Charm> spare;
    std::array<Charm, 1> slots{Charm{.level = 2}};
    ENGINE_FIELDS(Kit, wards, charms, spare, slots)
};

TEST(OldSavesCompared, EachChangeIsNamedByItsPlace) {
    const Kit kept{.charms = {{.level = 3}}};
    const struct {
        std::string_view what;
        std::string old;
        Kit written;
        std::optional<std::string> change;
    } cases[] = {
        {"all kept", ToJson(kept), kept, std::nullopt},
        {"what came later at the defaults of its places", R"({"charms":[{"level":3}],"slots":[{"armed":false}]})", kept,
         std::nullopt},
        {"a later field in an element of a vector",
         R"({"wards":1,"charms":[{"level":3}]})",
         {.charms = {{.level = 3, .armed = true}}},
         "$.charms[0].armed holds true, where the old save lacks it, so it should hold its default, false"},
        {"a later field with a default of its own",
         R"({"charms":[{"level":3}]})",
         {.wards = 0, .charms = {{.level = 3}}},
         "$.wards holds 0, where the old save lacks it, so it should hold its default, 1"},
        {"a later field in an array that its record fills",
         R"({"wards":1,"charms":[{"level":3}],"slots":[{}]})",
         {.charms = {{.level = 3}}, .slots = {}},
         "$.slots[0].level holds 0, where the old save lacks it, so it should hold its default, 2"},
        {"a later record",
         R"({"wards":1,"charms":[{"level":3}]})",
         {.charms = {{.level = 3}}, .spare = Charm{.level = 4}},
         "$.spare.level holds 4, where the old save lacks it, so it should hold its default, 0"},
        {"another value", R"({"wards":2,"charms":[{"level":3}]})", kept, "$.wards holds 1, where the old save holds 2"},
        {"a lost or renamed key", R"({"ward":1,"charms":[{"level":3}]})", kept,
         "$.ward is held by the old save and not written back"},
        {"keys in another order", R"({"charms":[{"level":3}],"wards":1})", kept,
         "$.charms is written after $.wards, and the old save holds it before"},
        {"another number of elements", R"({"wards":1,"charms":[]})", kept,
         "$.charms holds 1 entry, where the old save holds 0 entries"},
        {"another kind of value", R"({"wards":"1","charms":[{"level":3}]})", kept,
         "$.wards holds a number, where the old save holds a string"},
    };
    for (const auto& [what, old, written, change] : cases) {
        EXPECT_EQ(FirstChange<Kit>(JsonValue::Parse(old), JsonValue::Parse(ToJson(written))), change) << what;
    }
}

}  // namespace
}  // namespace Quorvane
