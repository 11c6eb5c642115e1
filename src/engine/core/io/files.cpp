#include "engine/core/io/files.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/scope_exit.h"

namespace Engine::Files {
namespace {

constexpr mode_t kFileMode = 0644;
constexpr mode_t kFolderMode = 0755;
constexpr std::size_t kReadChunk = std::size_t{64} * 1024;
constexpr const char* kTemporarySuffix = ".tmp";

std::atomic<Interceptor*> interceptor = nullptr;

/// Makes one system call. Of its errors, those that `expected` accepts give -1 and the others throw.
template <class Call, class Expected>
auto Attempt(std::string_view operation, const std::string& path, Call call, Expected expected) {
    decltype(call()) result = -1;
    if (Interceptor* asked = interceptor; asked && !asked->Allows(operation, path)) {
        errno = EIO;
    } else {
        do {
            result = call();
        } while (result < 0 && errno == EINTR);
    }
    if (const int error = errno; result < 0 && !expected(error)) {
        throw FileError(fmt::format("Could not {} {}: {}", operation, path, std::generic_category().message(error)));
    }
    return result;
}

template <class Call>
auto Perform(std::string_view operation, const std::string& path, Call call) {
    return Attempt(operation, path, call, [](int) { return false; });
}

bool IsAbsence(int error) {
    return error == ENOENT || error == ENOTDIR;
}

bool IsPresence(int error) {
    return error == EEXIST;
}

// Memory cards and shared folders know neither hard links nor locks, and some cannot flush a folder.
bool IsUnsupported(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL || error == ENOLCK;
}

void ExpectRegularFile(std::string_view operation, const std::string& path, int descriptor) {
    struct stat status = {};
    Perform("measure", path, [&] { return fstat(descriptor, &status); });
    if (!S_ISREG(status.st_mode)) {
        throw NotAFileError(fmt::format("Could not {} {}: it is not a regular file", operation, path));
    }
}

class OpenFile {
public:
    OpenFile(const std::string& path, int flags)
        : path(path),
          descriptor(Perform("open", path, [&] { return open(path.c_str(), flags | O_CLOEXEC, kFileMode); })) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    /// Gives up to `most` bytes, and one more when there are more.
    std::string ReadAll(std::uint64_t most) const {
        std::string bytes;
        std::string chunk(kReadChunk, '\0');
        while (bytes.size() <= most) {
            const std::uint64_t left = most - bytes.size();
            const std::size_t wanted = left < kReadChunk ? static_cast<std::size_t>(left) + 1 : kReadChunk;
            const ssize_t got = Perform("read", path, [&] { return read(descriptor, chunk.data(), wanted); });
            if (got == 0) {
                break;
            }
            bytes.append(chunk, 0, static_cast<std::size_t>(got));
        }
        return bytes;
    }

    void ExpectRegular() const { ExpectRegularFile("read", path, descriptor); }

    void Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            bytes.remove_prefix(Perform("write", path, [&] { return write(descriptor, bytes.data(), bytes.size()); }));
        }
    }

    /// The lock keeps a second copy of the game out of the file until it is closed.
    void Fill(std::string_view bytes) const {
        Lock();
        Overwrite(bytes);
    }

    void Lock() const {
        Attempt("lock", path, [&] { return flock(descriptor, LOCK_EX | LOCK_NB); }, IsUnsupported);
    }

    void Overwrite(std::string_view bytes) const {
        Perform("empty", path, [&] { return ftruncate(descriptor, 0); });
        Write(bytes);
        Flush();
    }

    void Flush() const {
        Attempt("flush", path, [&] { return fsync(descriptor); }, IsUnsupported);
    }

private:
    std::string path;
    int descriptor;
};

// Opening a pipe for reading would wait for a writer, so nothing waits, and what is not a file is refused at once.
std::string ReadRegular(const std::string& path, std::uint64_t most = std::numeric_limits<std::uint64_t>::max()) {
    const OpenFile file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    file.ExpectRegular();
    return file.ReadAll(most);
}

std::string FolderOf(const std::string& path) {
    return std::filesystem::path(Absolute(path)).parent_path();
}

void FlushFolderOf(const std::string& path) {
    OpenFile(FolderOf(path), O_RDONLY | O_DIRECTORY).Flush();
}

/// Gives the contents of `path` a second name, leaving the file where it is.
void Duplicate(const std::string& path, const std::string& copy) {
    Attempt("remove", copy, [&] { return unlink(copy.c_str()); }, IsAbsence);
    if (Attempt("link", copy, [&] { return link(path.c_str(), copy.c_str()); }, IsUnsupported) < 0) {
        OpenFile(copy, O_WRONLY | O_CREAT).Fill(Read(path));
    }
}

bool NameExclusively(const std::string& draft, const std::string& path) {
    const auto name = [&] {
        const int result = link(draft.c_str(), path.c_str());
        const bool noLinks = result < 0 && IsUnsupported(errno);
        return noLinks ? renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) : result;
    };
    return Attempt("link", path, name, IsPresence) == 0;
}

void ReplaceFile(const std::string& path, std::string_view bytes, bool keepBackup) {
    const std::string draftPath = path + kTemporarySuffix;
    const std::string backup = path + std::string(kBackupSuffix);
    CreateFolder(FolderOf(path));
    const OpenFile draft(draftPath, O_WRONLY | O_CREAT);
    draft.Lock();
    // The drafts are ours once the lock is: another copy of the game may be writing them. Once moved into place
    // their names are gone, so this clears only what a failed write left behind.
    const ScopeExit discard([&] {
        unlink(draftPath.c_str());
        unlink((backup + kTemporarySuffix).c_str());
    });
    draft.Overwrite(bytes);

    const bool backUp = keepBackup && Exists(path);
    if (backUp) {
        Duplicate(path, backup + kTemporarySuffix);
    }
    Move(draftPath, path);
    if (backUp) {
        Move(backup + kTemporarySuffix, backup);
    }
    FlushFolderOf(path);
}

// Nothing is written through it, and a folder that is later made read-only must not be kept from it. It is closed in
// every program that the game starts, such as a browser, which would otherwise hold the folder while it lives. A file
// that is there is opened as a run file is read, so that a pipe keeps nothing waiting; one that is missing is made,
// and exclusively, so that a link that leads nowhere makes no file wherever it leads.
int OpenLockFile(const std::string& path) {
    const auto create = [&] { return open(path.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode); };
    if (const int made = Attempt("create", path, create, IsPresence); made >= 0) {
        return made;
    }
    const auto openFound = [&] { return open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); };
    const int found = Attempt("open", path, openFound, IsAbsence);
    if (found < 0) {
        throw NotAFileError(fmt::format("Could not lock {}: it is not a regular file", path));
    }
    return found;
}

}  // namespace

std::string Join(std::string_view folder, std::string_view name) {
    return fmt::format("{}{}{}", folder, folder.empty() || folder.ends_with('/') ? "" : "/", name);
}

std::string Absolute(std::string_view path) {
    std::error_code error;
    std::string full = std::filesystem::absolute(path.empty() ? "." : path, error).lexically_normal();
    if (error) {
        return std::string(path);
    }
    if (full.size() > 1 && full.ends_with('/')) {
        full.pop_back();
    }
    return full;
}

bool Exists(const std::string& path) {
    return Attempt("look at", path, [&] { return access(path.c_str(), F_OK); }, IsAbsence) == 0;
}

std::uint64_t Size(const std::string& path) {
    struct stat status = {};
    Perform("measure", path, [&] { return stat(path.c_str(), &status); });
    return status.st_size;
}

std::string Read(const std::string& path) {
    return ReadRegular(path);
}

std::optional<std::string> ReadAtMost(const std::string& path, std::uint64_t largest) {
    std::string bytes = ReadRegular(path, largest);
    return bytes.size() > largest ? std::nullopt : std::optional(std::move(bytes));
}

void CreateFolder(const std::string& path) {
    if (!Exists(path)) {
        CreateFolder(FolderOf(path));
        Attempt("create", path, [&] { return mkdir(path.c_str(), kFolderMode); }, IsPresence);
        FlushFolderOf(path);
    }
}

void Append(const std::string& path, std::string_view bytes) {
    CreateFolder(FolderOf(path));
    OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).Write(bytes);
}

void Move(const std::string& from, const std::string& to) {
    Perform("replace", to, [&] { return std::rename(from.c_str(), to.c_str()); });
}

void Replace(const std::string& path, std::string_view bytes) {
    ReplaceFile(path, bytes, false);
}

void ReplaceWithBackup(const std::string& path, std::string_view bytes) {
    ReplaceFile(path, bytes, true);
}

bool Publish(const std::string& path, std::string_view bytes) {
    // Another process may be publishing the same file, so each has a draft of its own.
    const std::string draft = fmt::format("{}.{}{}", path, getpid(), kTemporarySuffix);
    CreateFolder(FolderOf(path));
    unlink(draft.c_str());
    const ScopeExit discard([&] { unlink(draft.c_str()); });
    OpenFile(draft, O_WRONLY | O_CREAT | O_EXCL).Fill(bytes);
    const bool published = NameExclusively(draft, path);
    FlushFolderOf(path);
    return published;
}

std::optional<FolderLock> FolderLock::Take(const std::string& folder, std::string_view fileName) {
    CreateFolder(folder);
    const std::string path = Join(folder, fileName);
    FolderLock lock(OpenLockFile(path));
    ExpectRegularFile("lock", path, lock.descriptor);
    bool held = false;
    const auto lockNow = [&] {
        const int result = flock(lock.descriptor, LOCK_EX | LOCK_NB);
        held = result < 0 && errno == EWOULDBLOCK;
        return result;
    };
    Attempt("lock", path, lockNow, [](int error) { return error == EWOULDBLOCK || IsUnsupported(error); });
    return held ? std::nullopt : std::optional(std::move(lock));
}

FolderLock::FolderLock(FolderLock&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    std::swap(descriptor, other.descriptor);
    return *this;
}

FolderLock::~FolderLock() {
    if (descriptor >= 0) {
        close(descriptor);
    }
}

Interceptor::Interceptor() {
    interceptor = this;
}

Interceptor::~Interceptor() {
    interceptor = nullptr;
}

}  // namespace Engine::Files
