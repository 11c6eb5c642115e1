#pragma once

#include "engine/scene/scene_object.h"
#include "quorvane.h"

namespace Quorvane {

/// Hides the object of a component at once, destroys it and forgets it. An empty handle is ignored.
template <class T>
void Discard(Handle<T>& component) {
    if (const Handle<T> old = std::exchange(component, nullptr)) {
        old->Owner().SetActive(false);
        DestroyOwner(old.Get());
    }
}

}  // namespace Quorvane
