/*
 * Checks on a real file system that files are replaced, published, locked and read without loss,
 * and that preferences survive saving and damage. Each test works in a temporary folder of its
 * own. Besides the contents, the tests look at what is left behind: drafts, backups, and even the
 * times of a folder where a lock was refused. The refusals use pipes, links and kernel files, so
 * these tests need a Linux system.
 */
#include "engine/core/io/files.h"

#include <filesystem>
#include <functional>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/io/preferences.h"
#include "engine/core/profile.h"
#include "support/captured_log.h"
#include "support/folders.h"

namespace Engine {
namespace {

TEST(Files, ReplacingKeepsOneBackupAndNothingElse) {
    const Testing::TemporaryFolder folder;
    const std::string path = folder.Path() + "/new/folder/file";
    // The first text is the longest, so writing a shorter one over it in place would leave a tail
    // behind. After three rounds the backup holds the second text and the first is gone.
    for (const char* contents : {"the first and longest", "second", "third"}) {
        Files::ReplaceWithBackup(path, contents);
    }
    EXPECT_EQ(Files::Read(path), "third");
    EXPECT_EQ(Files::Read(path + ".previous"), "second");
    EXPECT_FALSE(Files::Exists(path + ".tmp"));
    EXPECT_FALSE(Files::Exists(path + ".previous.tmp"));
}

TEST(Files, AFailedReplaceLeavesNoDraftAndNoFolderLost) {
    const Testing::TemporaryFolder folder;
    const std::string path = folder.Path() + "/file";
    std::filesystem::create_directory(path);
    // A folder stands where the file should go, so the replacement cannot succeed. Both functions
    // must then clear away their drafts and leave that folder in place.
    for (const auto replace : {Files::Replace, Files::ReplaceWithBackup}) {
        EXPECT_THROW(replace(path, "contents"), FileError);
        EXPECT_TRUE(std::filesystem::is_directory(path));
        EXPECT_FALSE(Files::Exists(path + ".tmp"));
        EXPECT_FALSE(Files::Exists(path + ".previous.tmp"));
    }
}

TEST(Files, OnlyTheFirstToPublishWins) {
    const Testing::TemporaryFolder folder;
    const std::string path = folder.Path() + "/owner";
    EXPECT_TRUE(Files::Publish(path, "first"));
    EXPECT_FALSE(Files::Publish(path, "second"));
    EXPECT_EQ(Files::Read(path), "first");
}

// Each taking opens the file anew, and the kernel keeps two openings apart just as it does two processes.
TEST(Files, AFolderIsHeldByOneAtATimeAndFreedWithItsHolder) {
    const Testing::TemporaryFolder folder;
    const std::string data = folder.Path() + "/new/data";
    std::optional<Files::FolderLock> first = Files::FolderLock::Take(data, "game.lock");
    ASSERT_TRUE(first);
    EXPECT_EQ(std::filesystem::directory_iterator(data)->path().filename(), "game.lock");
    EXPECT_FALSE(Files::FolderLock::Take(data, "game.lock"));

    // The hold passes to the new object. The optional still contains the emptied one, whose
    // destruction by reset() must not free the folder.
    Files::FolderLock moved = std::move(*first);
    first.reset();
    EXPECT_FALSE(Files::FolderLock::Take(data, "game.lock"));
    {
        // Takes over the hold and gives it up at the closing brace.
        const Files::FolderLock gone = std::move(moved);
    }
    EXPECT_TRUE(Files::FolderLock::Take(data, "game.lock"));

    // No file can be made in the first, and the second is not a folder at all.
    EXPECT_THROW(Files::FolderLock::Take("/proc", "game.lock"), FileError);
    EXPECT_THROW(Files::FolderLock::Take("/dev/null", "game.lock"), FileError);
}

// A pipe would keep the start waiting for a writer, and a link that leads nowhere would have the lock made wherever it
// leads. Each is refused at once, and the folder is left as it was found, down to its times.
TEST(Files, AFolderIsNotHeldThroughWhatIsNotARegularFile) {
    const Testing::TemporaryFolder folder;
    const std::string lock = folder.Path() + "/game.lock";
    const std::string nowhere = folder.Path() + "/nowhere";
    const std::function<void()> makings[] = {
        [&] { std::filesystem::create_directory(lock); },
        [&] { std::filesystem::create_symlink("/dev/zero", lock); },
        [&] { std::filesystem::create_symlink(nowhere, lock); },
        [&] { ASSERT_EQ(mkfifo(lock.c_str(), 0644), 0); },
    };
    const auto look = [&] {
        std::string seen;
        // The folder is looked at along with the entry, because making and deleting a file in it
        // would change its times even if nothing remained. lstat describes a link itself rather
        // than what it points to.
        for (const std::string& path : {folder.Path(), lock}) {
            struct stat status = {};
            EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
            seen += fmt::format("{} {} {}.{} {}.{}\n", path, status.st_mode, status.st_mtim.tv_sec,
                                status.st_mtim.tv_nsec, status.st_ctim.tv_sec, status.st_ctim.tv_nsec);
        }
        return seen;
    };
    for (const std::function<void()>& make : makings) {
        // Does nothing on the first round, when there is no entry yet. It also takes away an empty
        // folder, and removes a link without touching its target.
        std::filesystem::remove(lock);
        make();
        // Taken after the making, which changes the folder's times itself.
        const std::string before = look();
        EXPECT_THROW(Files::FolderLock::Take(folder.Path(), "game.lock"), NotAFileError) << before;
        EXPECT_EQ(look(), before);
        EXPECT_FALSE(Files::Exists(nowhere));
    }

    // A link to a regular file is followed, as it is when a run file is read.
    std::filesystem::remove(lock);
    Files::Replace(nowhere, "");
    std::filesystem::create_symlink(nowhere, lock);
    std::optional<Files::FolderLock> held = Files::FolderLock::Take(folder.Path(), "game.lock");
    EXPECT_TRUE(held);
    EXPECT_FALSE(Files::FolderLock::Take(folder.Path(), "game.lock"));
}

TEST(Files, ReadsOnlyRegularFilesAndStopsAtTheLimit) {
    const Testing::TemporaryFolder folder;
    const std::string pipe = folder.Path() + "/pipe";
    const std::string zeros = folder.Path() + "/zeros";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", zeros);
    // A pipe with no writer would keep the reader waiting, and the device would fill the memory.
    for (const std::string& path : {pipe, zeros, folder.Path()}) {
        EXPECT_THROW(Files::Read(path), FileError) << path;
        EXPECT_THROW(Files::ReadAtMost(path, 100), FileError) << path;
    }

    const std::string file = folder.Path() + "/file";
    Files::Replace(file, "twelve bytes");
    EXPECT_EQ(Files::ReadAtMost(file, 12), "twelve bytes");
    // A file over the limit gives no value at all instead of its first 11 bytes. The limit itself
    // is still allowed, as the 12 above shows.
    EXPECT_EQ(Files::ReadAtMost(file, 11), std::nullopt);
    // The kernel's own files say that they are empty, and are not.
    ASSERT_EQ(Files::Size("/proc/self/status"), 0u);
    // The limit must therefore hold for the bytes actually read, since a check of the reported
    // size of 0 would let this through.
    EXPECT_EQ(Files::ReadAtMost("/proc/self/status", 12), std::nullopt);
}

TEST(Preferences, LastOnlyOnceSavedAndSurviveADamagedFile) {
    const Testing::CapturedLog log;
    const Testing::TemporaryFolder folder;
    folder.Write("preferences.json", "{\"slot\": ");
    Profile::Current().dataFolder = folder.Path();
    // The text breaks off in the middle, so the fallback is returned and the damage logged once.
    EXPECT_EQ(Preferences::Integer("slot", 1), 1);
    EXPECT_EQ(log.problems.size(), 1);

    Preferences::SetInteger("slot", -3);
    Preferences::SetText("name", "剑");
    Preferences::Save();
    Preferences::SetInteger("unsaved", 1);
    // Drops what is in memory, so the values below come from the saved file and the entry set
    // after saving is gone.
    Preferences::Reset();
    EXPECT_EQ(Preferences::Integer("slot", 1), -3);
    EXPECT_EQ(Preferences::Text("name"), "剑");
    // The entry exists but holds text, so the fallback is given.
    EXPECT_EQ(Preferences::Integer("name", 7), 7);
    EXPECT_FALSE(Preferences::Has("unsaved"));
}

}  // namespace
}  // namespace Engine
