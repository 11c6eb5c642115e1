/*
 * Reuses textures with equal descriptions. Get marks an entry as used, and ReleaseIdle drops the
 * unmarked ones and clears the marks for the next round.
 */
#include "engine/render/pipeline/target_pool.h"

#include <algorithm>

namespace Engine {

std::shared_ptr<Texture> TargetPool::Get(const TargetDescription& description) {
    if (const auto found = std::ranges::find(entries, description, &Entry::description); found != entries.end()) {
        found->used = true;
        return found->texture;
    }
    auto texture =
        std::make_shared<Texture>(description.width, description.height, description.format, description.samples);
    texture->name = description.name;
    if (description.format == Texture::Format::DepthStencil) {
        texture->filter = Texture::Filter::Nearest;
    }
    entries.push_back({description, texture, true});
    return texture;
}

void TargetPool::ReleaseIdle() {
    // This drops only the pool's reference, so a texture that is still held elsewhere lives on.
    std::erase_if(entries, [](const Entry& entry) { return !entry.used; });
    for (Entry& entry : entries) {
        entry.used = false;
    }
}

}  // namespace Engine
