#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// Says what could not be done to which file, and why.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What is found where a file was expected: a folder, a pipe, a device.
class NotAFileError : public FileError {
public:
    using FileError::FileError;
};

/// The player's files. Whatever fails throws `FileError`; whatever writes creates the folder first. Any thread.
namespace Files {

inline constexpr std::string_view kBackupSuffix = ".previous";

std::string Join(std::string_view folder, std::string_view name);
std::string Absolute(std::string_view path);

/// False only when the file is known not to be there: one that cannot be looked at is an error.
bool Exists(const std::string& path);
std::uint64_t Size(const std::string& path);

/// Only a regular file is read: a pipe, a device or a folder is a `NotAFileError`, and never waited on.
std::string Read(const std::string& path);

/// The same, but nothing when the file holds more than `largest` bytes. Reading stops there, whatever size the file
/// gave for itself, since a file can grow while it is read.
std::optional<std::string> ReadAtMost(const std::string& path, std::uint64_t largest);

void CreateFolder(const std::string& path);
void Append(const std::string& path, std::string_view bytes);

/// Takes the place of any file called `to`.
void Move(const std::string& from, const std::string& to);

/// Gives a file new contents in one step, flushed through to the device. Whenever this fails or the power goes, the
/// file holds either all of the old contents or all of the new.
void Replace(const std::string& path, std::string_view bytes);

/// The same, and the old contents go to the name with `kBackupSuffix`. The backup changes only after the file has: the
/// old file may be damaged, and the backup the only good copy.
void ReplaceWithBackup(const std::string& path, std::string_view bytes);

/// Creates a file that is complete from the moment it can be seen. False, with nothing changed, if one is there.
bool Publish(const std::string& path, std::string_view bytes);

/// Keeps a folder for one process: an advisory lock on a file in it, held until this is destroyed or the process ends.
/// The kernel lets go of it however the process ends, a kill included, so the file that stays behind keeps nobody out.
class FolderLock {
public:
    /// Makes the folder and the file if they are missing, and touches nothing else in the folder. Nothing when another
    /// process holds the folder. A file system that knows no locks gives the folder unguarded. Where the file is not a
    /// regular file, or a link to one, it is a `NotAFileError` at once, as with `Read`, and nothing is changed.
    static std::optional<FolderLock> Take(const std::string& folder, std::string_view fileName);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    ~FolderLock();

private:
    explicit FolderLock(int descriptor) : descriptor(descriptor) {}

    int descriptor = -1;
};

/// Is asked before every operation on the file system for as long as it lives, so that a test can make any one fail.
class Interceptor {
public:
    Interceptor(const Interceptor&) = delete;
    Interceptor& operator=(const Interceptor&) = delete;

    /// Called on the thread that is about to do it. An operation that is not allowed fails with an input/output error.
    virtual bool Allows(std::string_view operation, const std::string& path) = 0;

protected:
    Interceptor();
    ~Interceptor();
};

}  // namespace Files

}  // namespace Engine
