#pragma once

#include <string>

namespace Engine {

enum class Platform { Desktop, Phone };

/// What the program runs as and where it keeps its files. The host sets it before anything loads.
struct Profile {
    Platform platform = Platform::Desktop;

    /// There is no editor, so only tests ever set this.
    bool isEditor = false;

    /// Saves, preferences and diagnostics go below this folder.
    std::string dataFolder;
    std::string assetFolder;

    bool IsPhone() const { return platform == Platform::Phone; }

    static Profile& Current() {
        static Profile current;
        return current;
    }
};

}  // namespace Engine
