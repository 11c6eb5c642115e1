#pragma once

#include "engine/render/materials/texture.h"

namespace Engine {

struct TargetDescription {
    /// Tells apart targets that are otherwise alike. It must last, as a literal does.
    std::string_view name;
    int width = 1;
    int height = 1;
    Texture::Format format = Texture::Format::HalfFloat;
    int samples = 1;

    bool operator==(const TargetDescription&) const = default;
};

/// Keeps render targets for as long as they are asked for in every picture.
class TargetPool {
public:
    /// Clamped, and bilinear unless it holds depth. What it holds at first is undefined.
    std::shared_ptr<Texture> Get(const TargetDescription& description);

    /// Frees those that nobody has asked for since the last call.
    void ReleaseIdle();

private:
    struct Entry {
        TargetDescription description;
        std::shared_ptr<Texture> texture;
        bool used;
    };

    std::vector<Entry> entries;
};

}  // namespace Engine
