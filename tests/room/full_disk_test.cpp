/*
 * Keeps the room changing while the disk refuses writes, and checks that the four documents are
 * each retried at a steady pace, reported once and written by themselves when the disk recovers.
 * The evidence comes from refused temporary files, log lines, the saver's count of captures and
 * the files read back. The later tests follow the mark of unsaved progress on the screen and make
 * sure that it covers none of the touch controls. A failing disk lasts as long as its object, so
 * what is checked after a scope depends on writes working again.
 */
#include "engine/scene/world.h"
#include "harness/gui_probe.h"
#include "harness/room_fixture.h"
#include "interface/hud/mobile_hud.h"
#include "interface/menu/language_menu.h"
#include "localization/localization.h"
#include "model/progress/achievements.h"
#include "model/progress/codex.h"
#include "model/save/discoveries.h"
#include "model/save/save_store.h"
#include "model/settings/user_settings.h"
#include "room/room.h"
#include "support/failing_files.h"

namespace Testing {
namespace {

using namespace Quorvane;

// Each name serves both as the start of a file name, as in "run.json.tmp", and as the word sought
// in the log, so it must match both.
constexpr std::array<std::string_view, 4> kDocuments{"run", "codex", "achievements", "settings"};

class FullDiskTest : public RoomTest {
protected:
    // The cast is unchecked and holds only while the fixture's room is an `OrnakRodedRoom`.
    const RunSaver& Saver() const { return static_cast<OrnakRodedRoom&>(Room()).saver; }

    /// The lines that tell of the document's writes, from the store's deferred and immediate writes alike.
    int WriteFailuresTold(std::string_view document) const {
        // The colons and spaces belong to the match: ": run: " is not found in a path such as
        // "run.json.tmp".
        return static_cast<int>(std::ranges::count_if(harness.Problems(), [&](const std::string& line) {
            return line.find(fmt::format(": {}: ", document)) != std::string::npos;
        }));
    }

    int WritesToldAgain(std::string_view document) const {
        // Recovery is no problem, so it is sought among all log lines and not among the problems.
        return static_cast<int>(std::ranges::count_if(harness.LogLines(), [&](const std::string& line) {
            return line.ends_with(fmt::format(": {}: written again", document));
        }));
    }
};

// In every frame the room changes and a volume slider moves, and the codex and the achievements have news.
TEST_F(FullDiskTest, EachDocumentIsTriedOnceASecondAndItsFailureToldOnce) {
    problemsExpected = true;
    constexpr int kSeconds = 5;
    constexpr int kFramesPerSecond = 60;
    OrnakSword& sword = *Room().Swords().front();
    // The saver may have captured the run before the test began, so only the difference is judged.
    const int capturesBefore = Saver().RunCaptureCount();
    float volume = 0;
    {
        const ReadOnlyFolder disk;
        // The grade is set before the discovery, so that the codex entry read back at the end has
        // a best of 3.
        sword.grade = 3;
        RodedCodex::Discover(sword, false);
        ASSERT_TRUE(RodedAchievements::Earn("RODED_BROKEN10", false));
        for (int frame = 0; frame < kSeconds * kFramesPerSecond; ++frame) {
            Room().RefreshDisplays();
            // The volume differs from that of the frame before, so there are new settings to write
            // in all 300 frames. The last frame, 299, is odd and leaves 0.5, which the file must
            // hold in the end.
            volume = frame % 2 ? 0.5f : 0.25f;
            RodedUserSettings::Data().master = volume;
            RodedLanguageMenu::ApplySettings();
            harness.Step();
        }
        for (const std::string_view document : kDocuments) {
            // Five seconds allow four to six tries, since the first may fall early or late in its
            // second. Trying in each frame would give 300.
            EXPECT_THAT(disk.Refused(fmt::format("{}.json.tmp", document)),
                        testing::AllOf(testing::Ge(kSeconds - 1), testing::Le(kSeconds + 1)))
                << document;
            EXPECT_EQ(WriteFailuresTold(document), 1) << document;
        }
        // Capturing the run is held to the same pace as writing it, at most 6 times here, so that
        // a full disk does not cost work in each frame.
        EXPECT_LE(Saver().RunCaptureCount() - capturesBefore, kSeconds + 1);
    }

    // Longer than the second between tries, so that each document gets one more.
    harness.Run(1.5);
    EXPECT_EQ(RodedSaveStore::LastError(), "");
    for (const std::string_view document : kDocuments) {
        EXPECT_EQ(WritesToldAgain(document), 1) << document;
    }
    // Reading the files back shows that they hold the latest state and not the one that first
    // failed to be written.
    EXPECT_EQ(SavedRun().value().campaign->wallet, Campaign().wallet);
    EXPECT_EQ(RodedSaveStore::Read<RodedSettingsData>("settings").value().master, volume);
    EXPECT_THAT(RodedSaveStore::Read<RodedAchievementProgress>("achievements").value().earned,
                testing::Contains("RODED_BROKEN10"));
    const RodedDiscoveries codex = RodedSaveStore::Read<RodedDiscoveries>("codex").value();
    EXPECT_TRUE(std::ranges::any_of(codex.entries, [](const RodedDiscovery& entry) { return entry.best == 3; }));
}

/// The mark of unsaved progress, as the last frame drew it.
std::optional<DrawnText> UnsavedMark() {
    return FindText(RodedLocalization::T("save.not_kept"));
}

// It stands from the frame in which the first write is known to have failed, in each frame after it and no longer than
// the next write that succeeds.
TEST_F(FullDiskTest, AMarkStandsFromTheFirstFailedWriteUntilAWriteSucceeds) {
    problemsExpected = true;
    harness.Run(1);
    EXPECT_FALSE(UnsavedMark());
    {
        const FullDisk disk;
        Room().RefreshDisplays();
        // The limit of one second keeps a missing mark from hanging the test.
        ASSERT_TRUE(harness.RunUntil([] { return UnsavedMark().has_value(); }, 1));
        EXPECT_GE(UnsavedMark()->size, 14);
        int framesWithout = 0;
        // Three seconds at 60 frames each, with a change in each frame so that there is more to
        // save. Counting the frames without the mark catches even a flicker of one frame.
        for (int frame = 0; frame < 180; ++frame) {
            Room().RefreshDisplays();
            harness.Step();
            framesWithout += UnsavedMark() ? 0 : 1;
        }
        EXPECT_EQ(framesWithout, 0);
    }
    // One more change makes sure that a write is due once the disk is free.
    Room().RefreshDisplays();
    harness.Run(1.5);
    EXPECT_FALSE(UnsavedMark());
}

class TouchFullDiskTest : public RoomTest {
protected:
    TouchFullDiskTest() : RoomTest({.platform = Platform::Phone, .screen = {1280, 720}}) {}
};

// Away from the anvil and at it, where the most buttons are.
TEST_F(TouchFullDiskTest, TheMarkCoversNoButtonOrPanelOfTheTouchControls) {
    problemsExpected = true;
    const FullDisk disk;
    // The order matters: the player goes to the anvil in the second pass and does not leave it.
    for (const bool atAnvil : {false, true}) {
        if (atAnvil) {
            // The chalk and the rewind charge bring up buttons of their own, which the count of at
            // least four below relies on.
            Campaign().AddUses("chalk", 1);
            Campaign().rewindCharges = 1;
            player.BringToAnvil();
        }
        Room().RefreshDisplays();
        harness.Run(1);
        const std::optional<DrawnText> mark = UnsavedMark();
        ASSERT_TRUE(mark) << atAnvil;
        EXPECT_GE(mark->size, 14);
        const HudLayout& layout = FindComponent<RodedMobileHUD>()->Layout();
        ASSERT_GE(layout.buttons.size(), atAnvil ? 4u : 1u);
        // The mark and the controls are both turned into bounds on the same canvas, so that they
        // can be compared.
        const Rect plate = layout.canvas.Bounding(layout.unsavedMark);
        for (const HudLayout::Button& button : layout.buttons) {
            EXPECT_FALSE(plate.Overlaps(layout.canvas.Bounding(button.rect))) << button.label;
        }
        for (const HudLayout::Panel* panel : {&layout.status, &layout.hint}) {
            // A panel without text shows nothing to cover, so it may share its place with the
            // mark.
            EXPECT_TRUE(panel->text.empty() || !plate.Overlaps(layout.canvas.Bounding(panel->rect))) << panel->text;
        }
    }
}

}  // namespace
}  // namespace Testing
