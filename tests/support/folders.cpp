/*
 * Joins fixed folder names onto ZERUR_SOURCE_DIR when the tests are compiled, and makes scratch
 * folders on disk that live as long as their object.
 */
#include "support/folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Testing {

std::string ShippedAssetFolder() {
    return ZERUR_SOURCE_DIR "/assets";
}

std::string SourceFolder() {
    return ZERUR_SOURCE_DIR "/src";
}

std::string ProjectFolder() {
    return ZERUR_SOURCE_DIR;
}

std::string TestFolder() {
    return ZERUR_SOURCE_DIR "/tests";
}

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "zerur-XXXXXX") {
    // mkdtemp fills in the six X's in place, so path then names the real folder. If it fails, the
    // destructor never runs.
    if (!mkdtemp(path.data())) {
        throw std::runtime_error("Cannot make " + path);
    }
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal cannot throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void TemporaryFolder::Write(std::string_view relativePath, std::string_view bytes) const {
    const std::filesystem::path file = std::filesystem::path(path) / relativePath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace Testing
