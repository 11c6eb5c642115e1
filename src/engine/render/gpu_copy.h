#pragma once

#include <memory>

namespace Engine {

/// What a mesh, a texture or a shader has on the graphics device.
class GpuResource {
public:
    GpuResource() = default;
    GpuResource(const GpuResource&) = delete;
    GpuResource& operator=(const GpuResource&) = delete;
    virtual ~GpuResource() = default;
};

/// The place where the device keeps its copy of an asset. It stays empty until the asset is first drawn, so assets
/// need no device, and a copy of an asset starts without one.
struct GpuCopy {
    GpuCopy() = default;
    GpuCopy(const GpuCopy&) {}
    GpuCopy& operator=(const GpuCopy&) {
        resource.reset();
        return *this;
    }

    std::unique_ptr<GpuResource> resource;

    /// The number of the context that `resource` was made in.
    int context = 0;
};

}  // namespace Engine
