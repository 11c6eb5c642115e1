#pragma once

#include <map>
#include <utility>

#include "engine/core/io/resources.h"
#include "engine/render/materials/texture.h"
#include "quorvane.h"

namespace Quorvane {

/// Pictures by key, each asked for once and then kept. One that is missing is null.
template <class Key>
class PortraitCache {
public:
    /// `pathOf` names a key's resource; an empty path stands for no picture.
    explicit PortraitCache(std::string (*pathOf)(const Key&)) : pathOf(pathOf) {}

    const std::shared_ptr<Texture>& Get(const Key& key) { return Collect(Requested(key)); }

    /// Never holds up the frame: it is null until the picture has loaded in the background.
    const std::shared_ptr<Texture>& GetWhenLoaded(const Key& key) {
        Slot& slot = Requested(key);
        return slot.request && slot.request->Done() ? Collect(slot) : slot.picture;
    }

    void Clear() { slots.clear(); }

private:
    struct Slot {
        std::optional<ResourceRequest<Texture>> request;
        std::shared_ptr<Texture> picture;
    };

    Slot& Requested(const Key& key) {
        const auto [slot, isNew] = slots.try_emplace(key);
        if (const std::string path = isNew ? pathOf(key) : ""; !path.empty()) {
            slot->second.request = Resources::LoadAsync<Texture>(path);
        }
        return slot->second;
    }

    static const std::shared_ptr<Texture>& Collect(Slot& slot) {
        if (slot.request) {
            slot.picture = std::exchange(slot.request, std::nullopt)->Get();
        }
        return slot.picture;
    }

    std::string (*pathOf)(const Key&);
    std::map<Key, Slot> slots;
};

}  // namespace Quorvane
