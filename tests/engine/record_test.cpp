/*
 * Checks, partly at compile time and partly at run time, how a struct with an `ENGINE_FIELDS` list
 * is counted, written as JSON, read back, copied and loaded as a shared resource. The static
 * assertions hold the list against what aggregate braces accept, so a slip there stops the build
 * before a test runs. The JSON tests pass values through `ToJson` and `FromJson`. The resource
 * tests go through files in a temporary folder and a cache that outlives a single test, which is
 * why their fixture clears it.
 */
#include "engine/core/data/record.h"

#include <gmock/gmock.h>

#include "engine/core/data/record_copy.h"
#include "engine/core/data/saved_record.h"
#include "engine/core/profile.h"
#include "support/captured_log.h"
#include "support/folders.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Metal { Iron, Brass };

// `unsaved` is left out of the list on purpose: the braces count two members and the list names
// one.
struct Grip {
    int wraps = 3;
    int unsaved = 0;
    ENGINE_FIELDS(Grip, wraps)
};

struct Blade {
    std::string name = "plain";
    float length = 0.9f;
    double value = 320;
    std::int64_t maker = 0;
    Metal metal = Metal::Iron;
    Quaternion rotation = Quaternion::Zero();
    std::optional<Grip> grip;
    std::vector<Grip> spares;
    ENGINE_FIELDS(Blade, name, length, value, maker, metal, rotation, grip, spares)
};

struct Flags {
    bool spent = false;
};

/// Lists the member of its base in place, and marks what it keeps for itself.
struct Ledger : Flags {
    std::string owner;
    ENGINE_UNSAVED(cache, std::vector<Blade>);
    std::optional<std::vector<Quaternion>> turns;
    ENGINE_UNSAVED(dirty, bool) = false;
    ENGINE_FIELDS(Ledger, owner, spent, turns)
};

TEST(Record, ASavedRecordIsCountedMemberByMember) {
    using namespace Detail;
    static_assert(MemberCount<Blade>() == 8, "strings, enumerations, optionals and vectors count once each");
    static_assert(MemberCount<Grip>() == 2 && ListedParts<Grip, Grip>() == 1, "what is not listed is seen");
    // The figures add up: three listed members, two unsaved ones and a mark for each of those make
    // 7.
    static_assert(MemberCount<Ledger>() == 7 && MarkCount<Ledger>() == 2 && ListedParts<Ledger, Ledger>() == 3);
    static_assert(SavesEveryMember<Ledger>());
}

// Each of these slips once compiled, and lost a member at every load.

/// Inherits the list of its base, and adds a member that nothing saves.
struct GrownLedger : Ledger {
    int pages = 0;
};

/// Takes its base's list whole, and declares what it adds as unsaved.
struct KeptLedger : Ledger {
    ENGINE_UNSAVED(pages, int);
};

/// Lists one member in the place of another.
struct TwiceListed {
    int kept = 0;
    int lost = 0;
    ENGINE_FIELDS(TwiceListed, kept, kept)
};

/// Declares a listed member as unsaved, which would excuse one that is forgotten.
struct MarkedAndListed {
    ENGINE_UNSAVED(kept, int);
    int forgotten = 0;
    ENGINE_FIELDS(MarkedAndListed, kept)
};

/// Stands between `Flags` and a record that lists the member of `Flags`.
struct MiddleFlags : Flags {
    bool forgotten = false;
};

struct OverMiddle : MiddleFlags {
    int owner = 0;
    ENGINE_FIELDS(OverMiddle, owner, spent)
};

struct KeptMiddleFlags : Flags {
    ENGINE_UNSAVED(note, int);
};

struct OverKeptMiddle : KeptMiddleFlags {
    int owner = 0;
    ENGINE_FIELDS(OverKeptMiddle, owner, spent)
};

TEST(Record, EverySlipOfASavedListIsSeen) {
    using namespace Detail;
    static_assert(!CountsEveryMember<GrownLedger, GrownLedger, BaseValue<Ledger>>(), "a member of the record itself");
    static_assert(CountsEveryMember<KeptLedger, KeptLedger, BaseValue<Ledger>>());
    static_assert(SavesEveryMember<KeptLedger>());
    static_assert(!NoNameTwice<TwiceListed>() && NoNameTwice<Ledger>(), "a name listed twice");
    // Here a mark, `kept` and `forgotten` make three. One listed name, one unsaved member and its
    // mark also make three, so `forgotten` slips through and the next check has to catch it.
    static_assert(CountsEveryMember<MarkedAndListed, MarkedAndListed, AnyValue>(), "which the count alone misses");
    static_assert(!MarksOnlyUnlisted<MarkedAndListed, MarkedAndListed, AnyValue>() &&
                      MarksOnlyUnlisted<Ledger, Ledger, BaseValue<Flags>>(),
                  "a mark on a listed member");
    static_assert(!CountsEveryMember<OverMiddle, OverMiddle, BaseValue<Flags>>(), "a member of a base in between");
    // Taken whole, `MiddleFlags` and `owner` make 2, which would match the two listed names.
    // Opened up, `spent`, `forgotten` and `owner` make 3, and the forgotten one shows.
    static_assert(MemberCount<OverMiddle>() == 2 && MemberCount<OverMiddle, BaseValue<Flags>>() == 3,
                  "braces that cannot take the listed base whole open the class in between");
    static_assert(SavesEveryMember<OverKeptMiddle>(), "what a class in between declares unsaved is not forgotten");
}

TEST(Record, IsWrittenInOrderWithDefaultsForWhatIsAbsent) {
    // The empty `grip` is written with the defaults of its type, not as null or left out, while an
    // empty vector stays an empty array.
    EXPECT_EQ(ToJson(Blade{}), R"({"name":"plain","length":0.9,"value":320,"maker":0,"metal":0,)"
                               R"("rotation":{"x":0,"y":0,"z":0,"w":0},"grip":{"wraps":3},"spares":[]})");
    EXPECT_EQ(ToJson(Grip{}, JsonWriter::Layout::Indented), "{\n    \"wraps\": 3\n}");
}

TEST(Record, RoundTripsExactly) {
    // Near the ends of what a float holds: the smallest denormal, the largest finite value and an
    // infinity, which JSON has no number for.
    for (const float length : {7.038531e-26f, 1e-45f, 3.4028235e38f, -kInfinity}) {
        // 9007199254740993 is 2^53 + 1, the first whole number that a double cannot hold, so
        // `maker` would come back changed if it passed through one.
        const Blade blade{"\"剑\"\\\n\x01", length, 0.1 + 0.2, 9007199254740993, Metal::Brass, {}, Grip{5}, {{1}, {2}}};
        const Blade read = FromJson<Blade>(ToJson(blade));
        EXPECT_EQ(read.name, blade.name);
        EXPECT_EQ(read.length, blade.length);
        EXPECT_EQ(read.value, blade.value);
        EXPECT_EQ(read.maker, blade.maker);
        // `Grip` has no comparison of its own, so the members not compared above are compared as
        // text.
        EXPECT_EQ(ToJson(read), ToJson(blade));
    }
}

TEST(Record, KeepsDefaultsForAbsentKeysAndPassesOverUnknownOnes) {
    const Blade read = FromJson<Blade>(R"({"value": 5, "name": null, "later": [1], "spares": [{}]})");
    EXPECT_EQ(read.value, 5);
    EXPECT_EQ(read.name, "plain");
    EXPECT_FALSE(read.grip);
    EXPECT_EQ(read.spares.at(0).wraps, 3);
}

TEST(Record, RefusesWhatDoesNotFit) {
    // The brackets stand under an unknown key, so even a value that is passed over must end in
    // `JsonError` at such a depth.
    const std::string endless = R"({"later":)" + std::string(100000, '[');
    // Among the numbers, 1e39 is beyond the largest float, about 3.4e38, and 2147483648 is one
    // more than a 32-bit int holds.
    for (const std::string& text :
         std::vector<std::string>{"", "null", "[]", R"({"name": "cut)", R"({"name": 3})", R"({"length": 1e39})",
                                  R"({"spares": {}})", R"({"grip": {"wraps": 2147483648}})",
                                  R"({"grip": {"wraps": 1.5}})", R"({"rotation": [0, 0, 0]})", endless}) {
        EXPECT_THROW(FromJson<Blade>(text), JsonError) << text.substr(0, 40);
    }
}

TEST(Record, SavedCopyLeavesOutWhatIsNotListed) {
    const Blade copy = SavedCopy(Blade{.spares = {{7, 9}}});
    EXPECT_EQ(copy.spares.at(0).wraps, 7);
    EXPECT_EQ(copy.spares.at(0).unsaved, 0);
}

class ResourcesTest : public testing::Test {
protected:
    ResourcesTest() {
        Profile::Current().assetFolder = folder.Path() + "/assets";
        folder.Write("assets/grip.json", R"({"wraps": 8})");
    }
    // Runs before `folder` is destroyed, and keeps a cached `Grip` from reaching the next test.
    ~ResourcesTest() override { Resources::Clear(); }

    Testing::TemporaryFolder folder;
    Testing::CapturedLog log;
};

TEST_F(ResourcesTest, AreSharedUntilNobodyHoldsThem) {
    const ResourceRequest<Grip> request = Resources::LoadAsync<Grip>("grip");
    EXPECT_EQ(Resources::Load<Grip>("grip"), request.Get());
    Resources::ReleaseUnused();
    EXPECT_EQ(Resources::Load<Grip>("grip"), request.Get());

    Resources::Clear();
    // The temporary pointer dies with this statement, so the cache alone holds the new `Grip`.
    // Without the `Clear` above, `request` would hold the same one and it could not expire.
    const std::weak_ptr<Grip> unheld = Resources::Load<Grip>("grip");
    EXPECT_EQ(unheld.lock()->wraps, 8);
    Resources::ReleaseUnused();
    EXPECT_TRUE(unheld.expired());
}

TEST_F(ResourcesTest, StayInsideTheAssetFolder) {
    // The file exists and is valid JSON, so a null result comes from its place beside the asset
    // folder and not from its absence.
    folder.Write("secret.json", "{}");
    EXPECT_FALSE(Resources::Load<Grip>("../secret"));
    EXPECT_FALSE(Resources::LoadAsync<Grip>(folder.Path() + "/secret").Get());
    EXPECT_THAT(log.problems, ElementsAre(HasSubstr("leaves the asset folder"), HasSubstr("leaves the asset folder")));
}

TEST_F(ResourcesTest, LogThePathOfWhatIsMissingOrMistyped) {
    // `FromJson` passes over an unknown key, but a resource file with one is refused. Three absent
    // or mistyped loads give two problems, as `LoadOptional` stays silent about a missing file.
    folder.Write("assets/typo.json", R"({"warps": 8})");
    EXPECT_FALSE(Resources::LoadOptional<Grip>("absent"));
    EXPECT_FALSE(Resources::Load<Grip>("absent"));
    EXPECT_FALSE(Resources::Load<Grip>("typo"));
    EXPECT_THAT(log.problems, ElementsAre(HasSubstr("\"absent\""), HasSubstr("typo.json: warps")));
}

}  // namespace
}  // namespace Engine
