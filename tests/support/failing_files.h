#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include "engine/core/io/files.h"

namespace Testing {

/// Lets a number of file operations through and makes the next one fail, for as long as it lives.
class FailingFiles final : Engine::Files::Interceptor {
public:
    explicit FailingFiles(int allowed = 0) : allowed(allowed) {}

    /// False when the work needed no more operations than were allowed.
    bool Struck() const { return allowed < 0; }

private:
    bool Allows(std::string_view, const std::string&) override { return allowed-- != 0; }

    std::atomic<int> allowed;
};

/// Makes every file operation fail for as long as it lives.
class FullDisk final : Engine::Files::Interceptor {
    bool Allows(std::string_view, const std::string&) override { return false; }
};

/// Lets files be read but nothing be changed, as in a folder that is read-only even to the superuser, and counts the
/// changes that it refused by the name of the file.
class ReadOnlyFolder final : Engine::Files::Interceptor {
public:
    /// A write of a document is refused once, as it creates "name.json.tmp".
    int Refused(const std::string& fileName) const {
        const std::scoped_lock lock(mutex);
        const auto found = refused.find(fileName);
        return found == refused.end() ? 0 : found->second;
    }

private:
    bool Allows(std::string_view operation, const std::string& path) override {
        const bool opensToRead = operation == "open" && !path.ends_with(".tmp");
        if (opensToRead || operation == "read" || operation == "look at" || operation == "measure") {
            return true;
        }
        const std::scoped_lock lock(mutex);
        ++refused[std::filesystem::path(path).filename()];
        return false;
    }

    mutable std::mutex mutex;
    std::map<std::string, int, std::less<>> refused;
};

}  // namespace Testing
