#include "shots/shot.h"

#include <filesystem>

namespace Tools {

void Shoot::Save(const Image& image, std::string_view moment) const {
    std::filesystem::create_directories(folder);
    const std::string path = fmt::format("{}/{}{}{}.png", folder, name, moment.empty() ? "" : "-", moment);
    if (!image.SavePng(path)) {
        throw std::runtime_error(path + " cannot be written");
    }
    fmt::print("{}\n", path);
}

}  // namespace Tools
