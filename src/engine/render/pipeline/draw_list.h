#pragma once

#include "engine/render/gl/device.h"

namespace Engine {

class Renderer;

/// One submesh to draw. What it points to lasts for the picture that is being drawn.
struct DrawItem {
    const Mesh* mesh = nullptr;
    IndexRange range;
    const Material* material = nullptr;

    /// Null for a part of the static batch, whose vertices are in the world.
    const Matrix4* matrix = nullptr;
    Bounds bounds;

    /// Null for a queued draw.
    const Renderer* renderer = nullptr;
    std::size_t submesh = 0;
    int layer = 0;
};

/// Items that are drawn together. Neighbours that differ only in their place or their range become one draw call.
/// Keep a list from frame to frame, so that it need not allocate.
class DrawList {
public:
    void Clear() {
        entries.clear();
        loose.clear();
    }
    bool Empty() const { return entries.empty() && loose.empty(); }

    void Add(const DrawItem& item);

    /// Adds the item's shape in another material, without its renderer's values.
    void AddOverridden(const DrawItem& item, const Material& material);

    /// Adds the item's shape in `material`, which must be the same for every item that is added so and need no more of
    /// a mesh than where its corners are. What has a place of its own and a mesh that keeps its data is moved into the
    /// world when the list is drawn, and drawn with the rest of it as one call.
    void AddJoined(const DrawItem& item, const Material& material);

    /// By sorting order and queue; then from front to back, but with what can share a draw call kept together.
    void SortOpaque(Vector3 eye);

    /// By sorting order and queue, then from back to front.
    void SortTransparent(Vector3 eye);

    /// Without `lights` there are no point lights.
    void Draw(Device& device, std::string_view passTag, PointLightSource* lights = nullptr);

    /// Changes when the list would draw other shapes, or the same ones elsewhere.
    std::uint64_t ShapeDigest() const;

private:
    struct Entry : DrawItem {
        int sortingOrder = 0;
        int queue = 0;
        float depth = 0;
        std::size_t group = 0;
        std::size_t sequence = 0;
        bool receivesShadows = false;
        bool hasValues = false;
    };
    using Iterator = std::vector<Entry>::iterator;

    /// A shape to be joined, with its place as it was when it was added.
    struct Loose {
        const Mesh* mesh;
        IndexRange range;
        Matrix4 matrix;
    };

    static bool LookAlike(const Entry& a, const Entry& b);
    void SortByKeys();
    Iterator Gather(Iterator first, DrawCall& call);
    void DrawLoose(Device& device, std::string_view passTag);

    std::vector<Entry> entries;
    std::vector<Loose> loose;
    const Material* looseMaterial = nullptr;
    std::optional<Bounds> looseBounds;
    Mesh joined{MeshData{}, "Joined shapes"};
    std::vector<std::uint32_t> remap;
    std::vector<Matrix4> matrices;
    std::vector<std::size_t> leaders;
};

}  // namespace Engine
