/*
 * Exercises the store that keeps each document as a checksummed envelope with one previous copy
 * beside it. Most tests write a good record, spoil the current file or make file operations fail,
 * and then check which copy is read, which is kept and what is reported. A document with no
 * loadable copy becomes protected, and writes to it are refused until it is explicitly given up.
 * Runs and codexes carry further rules, since their form IDs depend on a schema and old ones are
 * upgraded on reading. Protection, errors and failing writes are remembered for each root.
 */
#include "model/save/save_store.h"

#include <filesystem>
#include <semaphore>

#include <sys/stat.h>

#include "engine/core/io/digest.h"
#include "model/progress/achievements.h"
#include "model/save/discoveries.h"
#include "model/save_fixture.h"
#include "support/failing_files.h"

namespace Quorvane::RodedSaveStore {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The smallest document that can be stored. Its number tells which write a copy came from.
struct Note {
    int number = 0;
    ENGINE_FIELDS(Note, number)
};

/// -1 when nothing can be read.
int ReadNote(std::string_view name = "note") {
    return Read<Note>(name).value_or(Note{-1}).number;
}

using SaveStore = SaveFixture;

TEST_F(SaveStore, WritesAChecksummedEnvelope) {
    ASSERT_TRUE(Write("achievements", RodedAchievementProgress{{"RODED_CLEAR"}}));
    const auto envelope = FromJson<Envelope>(Files::Read(folder.Path() + "/Save/achievements.json"));
    EXPECT_EQ(envelope.version, 1);
    EXPECT_EQ(envelope.payload, R"({"earned":["RODED_CLEAR"]})");
    // The checksum is spelled out instead of being computed with `Hash`, so a change to the
    // hashing, which would make existing saves unreadable, fails here.
    EXPECT_EQ(envelope.checksum, "AlTC81ARfaR1BU7Ooowdxk7BzoXDtGzY17J4VSU+WmY=");
}

TEST_F(SaveStore, RefusesBadNamesWithoutAnError) {
    EXPECT_TRUE(Write(std::string(64, 'a'), Note{}));
    // A name becomes part of a path. 64 characters are accepted and 65 are not, nor is an empty
    // name or one with dots, slashes or spaces.
    for (const std::string& name : {std::string(65, 'a'), std::string(), std::string("../a"), std::string("a b")}) {
        EXPECT_FALSE(Write(name, Note{}));
        EXPECT_FALSE(WriteDeferred(name, Note{}));
        EXPECT_EQ(ReadNote(name), -1);
    }
    EXPECT_EQ(LastError(), "");
}

TEST_F(SaveStore, AWriteThatFailsAnywhereLeavesTheOldRecordOrTheNew) {
    // With the current copy damaged, the previous one is all there is, and must outlive every step of the write.
    for (const bool currentCopyDamaged : {false, true}) {
        // Each round lets one more file operation through, so the write breaks off one step later
        // each time, until it completes.
        for (int allowed = 0;; ++allowed) {
            // A name of its own gives each round a document without leftovers from the round
            // before.
            const std::string name = fmt::format("note-{}-{}", currentCopyDamaged, allowed);
            SCOPED_TRACE(name);
            ASSERT_TRUE(Write(name, Note{1}));
            if (currentCopyDamaged) {
                Damage(name);
            }
            const Testing::FailingFiles files(allowed);
            const bool written = Write(name, Note{2});
            // A failure at any step must be reported, and success may be reported only if nothing
            // failed.
            ASSERT_EQ(written, !files.Struck());
            if (written) {
                // The write takes more than 8 operations. An earlier success would mean that some
                // steps were not put to the test.
                EXPECT_GT(allowed, 8);
                break;
            }
            EXPECT_THAT(LastError(), testing::StartsWith(name + ": Could not"));
            EXPECT_THAT(ReadNote(name), testing::AnyOf(1, 2));
            // The failure strikes once, so this checks that the remains of a broken write do not
            // hinder the next.
            EXPECT_TRUE(Write(name, Note{3}));
            EXPECT_EQ(ReadNote(name), 3);
        }
    }
}

TEST_F(SaveStore, FallsBackToThePreviousCopy) {
    // The cases fail at successive depths: a wrong checksum, no envelope at all, then sound
    // envelopes around a null and around a field of the wrong type. The last one is refused for
    // its size alone.
    const std::pair<std::string, std::string> damages[] = {
        {R"({"version": 1, "payload": "{\"number\":2}", "checksum": "AAAA"})", "Invalid save envelope"},
        {"", "Invalid save envelope"},
        {ToJson(Envelope{1, "null", Hash("null")}), "Empty save"},
        {ToJson(Envelope{1, R"({"number":"2"})", Hash(R"({"number":"2"})")}), "number: expected a number"},
        {std::string(16'000'001, ' '), "Oversized save"},
    };
    for (const auto& [file, message] : damages) {
        // The flag stays set once a read has recovered something, so it is cleared for each case.
        Recovered = false;
        ASSERT_TRUE(Write("note", Note{1}));
        // This moves the sound record to the previous copy, which is where the 1 is read from.
        Files::ReplaceWithBackup(PathOf("note"), file);
        EXPECT_EQ(ReadNote(), 1);
        EXPECT_TRUE(Recovered);
        EXPECT_TRUE(ReadFromPrevious("note"));
        // A read that found a usable copy is no error to the caller. What was wrong with the
        // current copy goes to the log.
        EXPECT_EQ(LastError(), "");
        EXPECT_THAT(log.problems.back(), HasSubstr("Quorvane save read: note: " + message));
    }
}

TEST_F(SaveStore, TellsWhichReadGaveThePreviousCopyUntilTheDocumentIsWrittenAgain) {
    ASSERT_TRUE(Write("note", Note{1}));
    ASSERT_TRUE(Write("other", Note{1}));
    EXPECT_EQ(ReadNote(), 1);
    EXPECT_FALSE(ReadFromPrevious("note"));

    Damage("note");
    EXPECT_EQ(ReadNote(), 1);
    // The sound read of another document comes after the recovered one and must not wipe out what
    // is known about "note".
    EXPECT_EQ(ReadNote("other"), 1);
    EXPECT_TRUE(ReadFromPrevious("note"));
    EXPECT_FALSE(ReadFromPrevious("other"));
    // A second read recovers again, and the answer must hold until a write replaces the damaged
    // copy.
    EXPECT_EQ(ReadNote(), 1);
    EXPECT_TRUE(ReadFromPrevious("note"));

    ASSERT_TRUE(Write("note", Note{3}));
    EXPECT_EQ(ReadNote(), 3);
    EXPECT_FALSE(ReadFromPrevious("note"));
}

// A save edited by hand and sealed again is sound as a file, but a generator of all zeros would give one roll for ever.
TEST_F(SaveStore, ARunWhoseGeneratorIsAllZerosIsRefusedAndKeptAsItIs) {
    RodedSavedRun run = RunWithSwords(1);
    run.random = {};
    // `Plant` seals the payload without the checks that `Write` makes, which would refuse this
    // run.
    Plant("run", ToJson(run));
    const std::string planted = Files::Read(PathOf("run"));
    EXPECT_FALSE(Read<RodedSavedRun>("run"));
    EXPECT_TRUE(IsProtected("run"));
    EXPECT_EQ(LastError(), "run: Invalid run structure or numeric data");
    EXPECT_FALSE(Write("run", RunWithSwords(2)));
    EXPECT_EQ(Files::Read(PathOf("run")), planted);

    // With a good copy before it, the run goes on from there, as from any other damaged file.
    AllowExplicitReset("run");
    ASSERT_TRUE(Write("run", RunWithSwords(3)));
    // Planting moves the run with three swords to the previous copy, so the count of 3 shows where
    // the run was read from.
    Plant("run", ToJson(run));
    EXPECT_EQ(Read<RodedSavedRun>("run").value().swords.size(), 3u);
    EXPECT_TRUE(ReadFromPrevious("run"));
}

TEST_F(SaveStore, ReadsNoPipeOrDeviceInPlaceOfADocument) {
    // Opening a pipe can wait for ever for a writer, and /dev/zero has no end, so the kind of file
    // must be known before anything is read.
    const std::function<void(const std::string&)> plants[] = {
        [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); },
        [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); },
    };
    for (const auto& plant : plants) {
        Recovered = false;
        ASSERT_TRUE(Write("note", Note{1}));
        // The sound record is moved aside by hand, because neither a pipe nor a link can be
        // created under a name that is taken.
        Files::Move(PathOf("note"), PathOf("note") + ".previous");
        plant(PathOf("note"));
        EXPECT_EQ(ReadNote(), 1);
        EXPECT_TRUE(Recovered);
        EXPECT_THAT(log.problems.back(), HasSubstr("is not a regular file"));
        std::filesystem::remove(PathOf("note"));
    }
}

// A damaged current copy must never push out the previous one, or a second damage would lose the run.
TEST_F(SaveStore, WritingOverADamagedCopyKeepsThePreviousOne) {
    // `readFirst` tells whether the damage is discovered by a read before the next write. Where it
    // is false, the write itself must notice that the current copy is not worth keeping.
    struct Damage {
        const char* what;
        bool readFirst;
        std::function<void(const std::string&)> apply;
    };
    const auto flipAByte = [](const std::string& path) {
        std::string text = Files::Read(path);
        // Changing one bit keeps the length and leaves the file looking whole, so the contents
        // have to be checked. `Replace` then leaves the previous copy alone, which
        // `ReplaceWithBackup` would not.
        text[text.size() / 2] ^= 1;
        Files::Replace(path, text);
    };
    const Damage damages[] = {
        {"a flipped byte", true, flipAByte},
        {"a flipped byte, not read since", false, flipAByte},
        {"a record that cannot be loaded", true,
         [](const std::string& path) {
             // The envelope is sound and its checksum matches; only loading the payload as a
             // `Note` fails.
             Files::Replace(path, ToJson(Envelope{1, R"({"number":"2"})", Hash(R"({"number":"2"})")}));
         }},
        {"a pipe", true,
         [](const std::string& path) {
             std::filesystem::remove(path);
             ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
         }},
        {"a link to a device", true,
         [](const std::string& path) {
             std::filesystem::remove(path);
             std::filesystem::create_symlink("/dev/zero", path);
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        std::filesystem::remove_all(folder.Path() + "/Save");
        ASSERT_TRUE(Write("note", Note{1}));
        // The current copy now holds 2 and the previous one 1. After the damage to 2, writing 3
        // must leave 1 in place, and damaging 3 as well must still give 1. Writing 4 and then 5
        // moves 4 to the previous copy.
        ASSERT_TRUE(Write("note", Note{2}));
        damage.apply(PathOf("note"));
        if (damage.readFirst) {
            EXPECT_EQ(ReadNote(), 1);
        }
        ASSERT_TRUE(Write("note", Note{3}));
        EXPECT_EQ(ReadPayload(PathOf("note") + ".previous"), R"({"number":1})");
        damage.apply(PathOf("note"));
        EXPECT_EQ(ReadNote(), 1);
        // Once the current copy is sound again, each write keeps the one before it.
        ASSERT_TRUE(Write("note", Note{4}));
        ASSERT_TRUE(Write("note", Note{5}));
        EXPECT_EQ(ReadPayload(PathOf("note") + ".previous"), R"({"number":4})");
    }
}

TEST_F(SaveStore, ProtectsWhatItCannotLoadUntilThePlayerGivesItUp) {
    // There is no previous copy here, so nothing can be read. A write would destroy the only data
    // left, and is refused.
    Damage("note");
    const std::string damaged = Files::Read(PathOf("note"));
    EXPECT_EQ(ReadNote(), -1);
    EXPECT_EQ(LastError(), "note: Invalid save envelope");
    EXPECT_FALSE(Write("note", Note{1}));
    EXPECT_FALSE(WriteDeferred("note", Note{1}));
    EXPECT_EQ(Files::Read(PathOf("note")), damaged);

    // Protection and the last error belong to the root where they arose, so a different root
    // starts without them.
    TestRoot = folder.Path() + "/Elsewhere";
    EXPECT_FALSE(IsProtected("note"));
    EXPECT_EQ(LastError(), "");
    TestRoot.clear();

    AllowExplicitReset("note");
    EXPECT_TRUE(Write("note", Note{1}));
}

TEST_F(SaveStore, NeverFallsBackFromARunThatIsNewerOrUnknown) {
    const auto sealed = [](const std::string& payload) { return ToJson(Envelope{1, payload, Hash(payload)}); };
    // The first two cases are newer by envelope version and by schema. The swords in the second
    // have an unknown shape, so the schema must be judged before the rest is loaded. The other two
    // hold form IDs that their own schema does not know: 79 in the current one and 46 in the
    // legacy one.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"version": 2, "payload": {}})", "Save belongs to a newer version"},
        {sealed(R"({"schema": 4, "swords": "another shape"})"), "Save belongs to a newer version"},
        {sealed(R"({"schema": 3, "campaign": {"Record": {"bestAppearance": 79}}})"),
         "campaign.Record.bestAppearance: unknown current form ID 79"},
        {sealed(R"({"schema": 2, "campaign": {"Record": {"bestAppearance": 46}}})"),
         "run.campaign.Record.bestAppearance: unknown legacy form ID 46; original save preserved"},
    };
    for (const auto& [file, message] : cases) {
        // The round before has left the run protected, and without this the write below would be
        // refused.
        AllowExplicitReset("run");
        ASSERT_TRUE(Write("run", RunWithSwords(1)));
        // A good run now lies in the previous copy, so the refusal to read is a decision and not
        // for want of a copy. Falling back would quietly carry on from an older run.
        Files::ReplaceWithBackup(PathOf("run"), file);
        EXPECT_FALSE(Read<RodedSavedRun>("run"));
        EXPECT_TRUE(IsProtected("run"));
        EXPECT_EQ(LastError(), "run: " + message);
    }
}

TEST_F(SaveStore, ARunWithoutASchemaIsDamagedAndAnInvalidOneIsNotWritten) {
    RodedSavedRun run = RunWithSwords(2);
    ASSERT_TRUE(Write("run", run));
    // A missing schema counts as damage, not as an old or a newer save, so the previous run with
    // two swords is used.
    Plant("run", R"({"active": false})");
    EXPECT_EQ(ToJson(Read<RodedSavedRun>("run").value()), ToJson(run));
    EXPECT_EQ(log.problems.back(), "Quorvane save read: run: Invalid run structure or numeric data");

    // Schema 2 can still be read and upgraded, but is not written any more.
    run.schema = 2;
    EXPECT_FALSE(Write("run", run));
    // A default codex is refused as well, and the last error stays that of the run.
    EXPECT_FALSE(WriteDeferred("codex", RodedDiscoveries{}));
    EXPECT_EQ(LastError(), "run: Refusing to write invalid or legacy weapon form data");
}

TEST_F(SaveStore, TheFirstWeaponDocumentReadUpgradesThemAllAndKeepsTheOriginals) {
    RodedSavedRun legacy = RunWithSwords(1);
    legacy.schema = 2;
    legacy.campaign->Record.bestAppearance = 3005;
    Plant("run3", ToJson(legacy));
    // Without a version the IDs are legacy ones. Old 40 becomes 11 and old 11 becomes 14, so 11
    // means different forms before and after, and converting an entry twice would corrupt it.
    Plant("codex", R"({"entries": [{"id": 40, "best": 12, "seen": true}, {"id": 11}]})");
    const std::string original = Files::Read(PathOf("run3"));

    // A document without weapon forms must not set off the upgrade.
    ReadNote();
    EXPECT_EQ(Files::Read(PathOf("run3")), original);

    EXPECT_EQ(ToJson(Read<RodedDiscoveries>("codex").value()),
              ToJson(RodedDiscoveries{2, {{11, 12, true}, {14, 0, false}}, {}}));
    // The copy's name contains the hash of the original file, and its contents are that file byte
    // for byte.
    EXPECT_EQ(Files::Read(Root() + "/weapon-form-v1-backups/run3/primary-" + Sha256Hex(original) + ".json"), original);
    // Only the codex has been read so far. Looking at the payload directly shows that the run was
    // upgraded along with it, since reading it as a run could do the upgrade itself.
    const auto upgraded = FromJson<RodedSavedRun>(ReadPayload(PathOf("run3")));
    EXPECT_EQ(upgraded.schema, 3);
    EXPECT_EQ(upgraded.campaign->Record.bestAppearance, 73);
    EXPECT_EQ(upgraded.campaign->Record.bestName, "破鳞龙刀");
}

TEST_F(SaveStore, ACodexThatCannotBeUpgradedIsLeftAsItIs) {
    // The file blocks the folder for the originals. The last case has valid legacy data and fails
    // for this reason alone, because nothing may be upgraded before its original is kept.
    folder.Write("Save/weapon-form-v1-backups", "A file where the folder should be.");
    const std::pair<std::string, std::string> cases[] = {
        {R"({"entries": [{"id": 1}, {"id": 46}]})", "codex.entries[1].id: unknown legacy form ID 46"},
        {R"({"entries": [{"id": 40}, {"id": 40}]})", "codex: duplicate discovery ID 40"},
        {R"({"formIdSchemaVersion": 3})", "codex: codex belongs to a newer form ID version (3)"},
        {R"({"formIdSchemaVersion": 2, "entries": [{"id": 79}]})", "Invalid codex IDs"},
        {R"({"entries": [{"id": 40}]})", "Weapon form migration could not be saved: "},
    };
    for (const auto& [payload, message] : cases) {
        Plant("codex", payload);
        EXPECT_FALSE(Read<RodedDiscoveries>("codex"));
        EXPECT_THAT(LastError(), HasSubstr(message));
        EXPECT_EQ(ReadPayload(PathOf("codex")), payload);
    }
}

TEST_F(SaveStore, RunsOneBackgroundWriteAtATimeAndCompletesItOnAFlush) {
    std::binary_semaphore go(0);
    // The task refers to `go` by reference and waits until it is released, so `WaitForAll` has to
    // come before the test ends.
    Task::Start([&] { go.acquire(); });
    std::vector<bool> completions;
    const auto note = [&](bool written) { completions.push_back(written); };

    EXPECT_TRUE(WriteDeferred("note", Note{1}, note));
    EXPECT_TRUE(DeferredBusy());
    EXPECT_FALSE(WriteDeferred("note", Note{2}, note));
    go.release();
    Task::WaitForAll();
    // The write has finished, but its callback has not been called: completions are delivered from
    // calls into the store, here by the next `WriteDeferred`.
    EXPECT_THAT(completions, ElementsAre());

    const Testing::FailingFiles files;
    EXPECT_TRUE(WriteDeferred("note", Note{3}, note));
    EXPECT_THAT(completions, ElementsAre(true));
    EXPECT_FALSE(FlushDeferred());
    EXPECT_THAT(completions, ElementsAre(true, false));
    EXPECT_THAT(log.problems, ElementsAre(HasSubstr("Quorvane deferred save: note: ")));
    // The write of 2 was refused and that of 3 failed, so the record is still the first.
    EXPECT_EQ(ReadNote(), 1);
}

TEST_F(SaveStore, AWriteThatKeepsFailingIsToldOnceAndAgainWhenItFailsOtherwiseOrSucceeds) {
    ASSERT_TRUE(Write("note", Note{1}));
    EXPECT_FALSE(WritesFailing());
    {
        const Testing::FullDisk disk;
        // Three rounds with a direct and a deferred write make six failures for the same reason,
        // which must give a single line in the log.
        for (int attempt = 0; attempt < 3; ++attempt) {
            EXPECT_FALSE(Write("note", Note{2}));
            EXPECT_TRUE(WritesFailing());
            ASSERT_TRUE(WriteDeferred("note", Note{2}));
            EXPECT_FALSE(FlushDeferred());
            EXPECT_TRUE(WritesFailing());
        }
    }
    {
        // The folder can be looked at now, so the write fails further on.
        const Testing::FailingFiles files(1);
        EXPECT_FALSE(Write("note", Note{3}));
    }
    EXPECT_TRUE(WritesFailing());
    EXPECT_TRUE(Write("note", Note{4}));
    EXPECT_FALSE(WritesFailing());
    EXPECT_TRUE(Write("note", Note{5}));
    // Two problems are logged, as the second failure happens at a different step. Two writes
    // succeed afterwards, but only the first of them ends a failure and is logged as "written
    // again".
    EXPECT_THAT(log.problems, ElementsAre(HasSubstr("Quorvane save write: note: Could not look at"),
                                          HasSubstr("Quorvane save write: note: Could not open")));
    EXPECT_EQ(std::ranges::count(log.lines, "Quorvane save write: note: written again"), 1);
    EXPECT_EQ(LastError(), "");
    EXPECT_EQ(ReadNote(), 5);
}

// A document that is too large for what room is left fails while a small one goes through: that is no recovery.
TEST_F(SaveStore, WritesFailUntilEachDocumentThatFailedIsWrittenAfterAll) {
    {
        const Testing::FullDisk disk;
        EXPECT_FALSE(Write("large", Note{1}));
    }
    // The success of "small" must not clear the failure of "large".
    EXPECT_TRUE(Write("small", Note{1}));
    EXPECT_TRUE(WritesFailing());
    TestRoot = folder.Path() + "/Elsewhere";
    EXPECT_FALSE(WritesFailing());
    TestRoot.clear();
    // A background write that succeeds clears the failure just as a direct one does.
    ASSERT_TRUE(WriteDeferred("large", Note{1}));
    EXPECT_TRUE(FlushDeferred());
    EXPECT_FALSE(WritesFailing());
}

}  // namespace
}  // namespace Quorvane::RodedSaveStore
