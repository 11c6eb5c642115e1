#pragma once

#include <string>
#include <string_view>

namespace Testing {

/// The assets that the game ships.
std::string ShippedAssetFolder();

/// The game's source code.
std::string SourceFolder();

/// The project's own folder, with its README and its docs.
std::string ProjectFolder();

/// The tests' own, with the files that they read.
std::string TestFolder();

/// An empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return path; }

    /// Makes the folders on the way, too.
    void Write(std::string_view relativePath, std::string_view bytes) const;

private:
    std::string path;
};

}  // namespace Testing
