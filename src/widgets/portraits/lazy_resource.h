#pragma once

#include <optional>

#include "engine/core/io/resources.h"
#include "quorvane.h"

namespace Quorvane {

/// A resource that is loaded when it is first wanted. One that is missing is null, and is not looked for again.
template <class T>
class LazyResource {
public:
    explicit LazyResource(std::string path) : path(std::move(path)) {}

    const std::shared_ptr<T>& Get() {
        if (!resource) {
            resource = Resources::LoadOptional<T>(path);
        }
        return *resource;
    }

    void Reset() { resource.reset(); }

private:
    std::string path;
    std::optional<std::shared_ptr<T>> resource;
};

}  // namespace Quorvane
