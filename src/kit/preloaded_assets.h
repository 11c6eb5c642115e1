#pragma once

#include <stdexcept>

#include "engine/core/data/record.h"
#include "kit/tessaro.h"

namespace Tessaro {

/// A resource that lists the configurations of one service that ship with the program.
template <class Config>
struct PreloadedAssets {
    std::vector<std::shared_ptr<Config>> assets;
    ENGINE_FIELDS(PreloadedAssets, assets)

    /// Empty when there is no such list.
    static std::vector<std::shared_ptr<Config>> Load(std::string_view path) {
        const auto list = Resources::LoadOptional<PreloadedAssets>(path);
        return list ? list->assets : std::vector<std::shared_ptr<Config>>();
    }
};

/// The one asset that is `eligible`, or null. A second one throws `duplicateMessage`.
template <class Config, class Test>
std::shared_ptr<Config> SelectSingleAsset(const std::vector<std::shared_ptr<Config>>& loaded, Test eligible,
                                          const char* duplicateMessage) {
    std::shared_ptr<Config> selected;
    for (const std::shared_ptr<Config>& asset : loaded) {
        if (asset && eligible(*asset)) {
            if (selected && selected != asset) {
                throw std::logic_error(duplicateMessage);
            }
            selected = asset;
        }
    }
    return selected;
}

}  // namespace Tessaro
