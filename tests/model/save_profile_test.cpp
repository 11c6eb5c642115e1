/*
 * Binds the save folder to an account and checks which folder and slot each account gets. The
 * first account takes over the existing folder, marked by a file with the hash of its ID, and
 * later ones get a folder named after their hash. A binding lasts until the model is reset, so
 * tests that change accounts call `ResetModel` in between.
 */
#include "model/save/save_profile.h"

#include "engine/core/io/digest.h"
#include "engine/core/io/preferences.h"
#include "model/save/save_slots.h"
#include "model/save_fixture.h"
#include "support/failing_files.h"

namespace Quorvane {
namespace {

using RodedTapTapSaveProfile::TryBind;
using testing::StartsWith;

class SaveProfile : public SaveFixture {
protected:
    std::string error;
};

TEST_F(SaveProfile, TheFirstAccountInheritsTheSavesAndTheSlotAndOthersStartAfresh) {
    RodedSaveSlots::Select(3);
    const std::string legacyRoot = RodedSaveStore::Root();
    ASSERT_TRUE(TryBind("first", error));
    EXPECT_EQ(RodedSaveStore::Root(), legacyRoot);
    EXPECT_EQ(Files::Read(legacyRoot + "/.taptap-owner"), Sha256Hex("first"));
    EXPECT_EQ(RodedSaveSlots::Selected(), 3);
    // The choice is made under the first account. The second must not see it, and the first must
    // find it again.
    RodedSaveSlots::Select(2);

    ResetModel();
    ASSERT_TRUE(TryBind("second", error));
    EXPECT_EQ(RodedSaveStore::Root(), folder.Path() + "/TapTapAccounts/" + Sha256Hex("second") + "/Save");
    EXPECT_EQ(RodedSaveSlots::Selected(), 1);

    ResetModel();
    ASSERT_TRUE(TryBind("first", error));
    EXPECT_EQ(RodedSaveSlots::Selected(), 2);
}

TEST_F(SaveProfile, StaysWithItsAccount) {
    EXPECT_FALSE(TryBind(" \t", error));
    EXPECT_THAT(error, StartsWith("无法确认登录账号"));
    ASSERT_TRUE(TryBind("first", error));

    // Every file operation would fail from here on, yet both answers come from the binding in
    // memory, as `Struck` confirms at the end.
    const Testing::FailingFiles files;
    EXPECT_FALSE(TryBind("second", error));
    EXPECT_THAT(error, StartsWith("切换账号后"));
    EXPECT_TRUE(TryBind("first", error));
    EXPECT_FALSE(files.Struck());
}

TEST_F(SaveProfile, AFailureAtAnyStepLocksNobodyOut) {
    // Each round lets one more file operation through before the failure, until a binding
    // completes without meeting it. This covers every step without listing them.
    for (int allowed = 0;; ++allowed) {
        // A folder for each round keeps what a failed binding left behind out of the next.
        Profile::Current().dataFolder = fmt::format("{}/{}", folder.Path(), allowed);
        ResetModel();
        const Testing::FailingFiles files(allowed);
        if (TryBind("first", error)) {
            EXPECT_FALSE(files.Struck());
            break;
        }
        EXPECT_EQ(RodedTapTapSaveProfile::ActiveRoot(), "");
        // The failure strikes once, so the retry meets only what the first attempt left on disk.
        EXPECT_TRUE(TryBind("first", error)) << allowed;
        EXPECT_TRUE(RodedTapTapSaveProfile::UsesLegacyRoot());
    }
}

TEST_F(SaveProfile, AMalformedOwnerFileIsNeverOverwritten) {
    // A sound owner is 64 lower-case hex digits. These are empty, in upper case and one digit too
    // long.
    for (const std::string& owner : {std::string(), std::string(64, 'A'), std::string(65, 'a')}) {
        folder.Write("Save/.taptap-owner", owner);
        EXPECT_FALSE(TryBind("first", error));
        EXPECT_THAT(error, StartsWith("无法安全读取"));
        EXPECT_EQ(Files::Read(folder.Path() + "/Save/.taptap-owner"), owner);
    }
}

TEST_F(SaveProfile, DoesNotBindOverABackgroundWriteThatFailed) {
    const Testing::FailingFiles files;
    // The write is accepted here, and its failure comes to light only when `TryBind` completes it.
    // That refuses the binding once, and the next attempt goes through.
    ASSERT_TRUE(RodedSaveStore::WriteDeferred("run", RodedSavedRun{}));
    EXPECT_FALSE(TryBind("first", error));
    EXPECT_THAT(error, StartsWith("本地存档尚未完成写入"));
    EXPECT_TRUE(TryBind("first", error));
}

TEST_F(SaveProfile, SlotsStayInRange) {
    // A stored number out of range is brought to the nearest slot, 0 to 1 and 7 to 3, whereas
    // selecting one throws.
    for (const auto& [stored, slot] : {std::pair{0, 1}, {7, 3}}) {
        Preferences::SetInteger(RodedSaveSlots::Preference, stored);
        EXPECT_EQ(RodedSaveSlots::Selected(), slot);
    }
    EXPECT_THROW(RodedSaveSlots::Select(4), std::out_of_range);
}

}  // namespace
}  // namespace Quorvane
