/*
 * Shares one cache of icons among all hosts and counts the live components to know when to empty
 * it. An empty id stays an empty path and so requests nothing.
 */
#include "widgets/portraits/relic_portrait_cache.h"

#include "engine/scene/scene_object.h"
#include "widgets/portraits/portrait_cache.h"

namespace Quorvane {
namespace {

PortraitCache<std::string> icons([](const std::string& id) { return id.empty() ? id : "Zerur/RelicPortraits/" + id; });
int owners = 0;

}  // namespace

void RodedRelicPortraitCache::Attach(SceneObject& host) {
    host.GetOrAddComponent<RodedRelicPortraitCache>();
}

const std::shared_ptr<Texture>& RodedRelicPortraitCache::Get(const std::string& id) {
    return icons.Get(id);
}

const std::shared_ptr<Texture>& RodedRelicPortraitCache::GetForMenu(const std::string& id) {
    return icons.GetWhenLoaded(id);
}

void RodedRelicPortraitCache::OnCreate() {
    ++owners;
}

void RodedRelicPortraitCache::OnDestroy() {
    // With two hosts the count goes from 2 to 1 and the icons stay; the second destruction clears
    // them.
    if (--owners == 0) {
        icons.Clear();
    }
}

}  // namespace Quorvane
