/*
 * Collects draw items, sorts them and merges neighbours into as few device calls as it can. Items
 * become entries, which one of the two sorts puts in order and Draw walks through, while Gather
 * takes as many at a time as one call can cover. Shapes given to AddJoined go another way: they
 * are copied into a single mesh and drawn after the entries. The entries keep pointers to meshes,
 * materials and matrices, which therefore have to live until the list has been drawn.
 */
#include "engine/render/pipeline/draw_list.h"

#include <algorithm>
#include <bit>
#include <tuple>

#include "engine/render/renderer.h"

namespace Engine {
namespace {

const PropertyName kReceivesShadows = "uReceivesShadows";
constexpr std::uint32_t kNoCorner = ~0u;

// Indices 0 to 95 are continued by a range that starts at 96. The matrices are compared by
// address, so equal ones stored in two places do not count.
bool Continues(const DrawItem& item, IndexRange range, const DrawItem& next) {
    return item.mesh == next.mesh && item.matrix == next.matrix && range.End() == next.range.first;
}

// A mirroring matrix turns the winding of the triangles round, so mirrored and plain copies cannot
// share a call. The caller has already made sure that the mesh is the same.
bool Repeats(const DrawItem& item, IndexRange range, const DrawItem& next) {
    return item.matrix && next.matrix && range == next.range && item.matrix->Mirrors() == next.matrix->Mirrors();
}

// Both items must have a renderer. LookAlike asks only when both have values, which Add records
// only for items with one.
bool SameValues(const DrawItem& a, const DrawItem& b) {
    return a.renderer->Properties() == b.renderer->Properties() &&
           a.renderer->Properties(a.submesh) == b.renderer->Properties(b.submesh);
}

// Sorting needs an order, which a distance that is not a number would break.
float Sortable(float distance) {
    return std::isnan(distance) ? 0 : distance;
}

}  // namespace

void DrawList::Add(const DrawItem& item) {
    Entry entry{item};
    entry.queue = item.material->Queue();
    entry.sequence = entries.size();
    if (const Renderer* renderer = item.renderer) {
        entry.sortingOrder = renderer->sortingOrder;
        entry.receivesShadows = renderer->receiveShadows;
        entry.hasValues = !renderer->Properties().Empty() || !renderer->Properties(item.submesh).Empty();
    }
    entries.push_back(entry);
}

void DrawList::AddOverridden(const DrawItem& item, const Material& material) {
    // Only the last entry can grow, so submeshes join up when they are added one after another in
    // index order.
    if (!entries.empty() && entries.back().material == &material && item.matrix &&
        Continues(entries.back(), entries.back().range, item)) {
        entries.back().range.count += item.range.count;
    } else {
        Add({.mesh = item.mesh,
             .range = item.range,
             .material = &material,
             .matrix = item.matrix,
             .bounds = item.bounds});
    }
}

// All the shapes share one call and the material that was given last, so between two clearings
// they should come with the same one. A mesh whose data cannot be read, or an item without a
// matrix, becomes an ordinary entry instead.
void DrawList::AddJoined(const DrawItem& item, const Material& material) {
    if (!item.matrix || !item.mesh->IsReadable()) {
        AddOverridden(item, material);
        return;
    }
    // The box starts afresh with the first shape, so emptying the list of shapes is enough to be
    // rid of the old one.
    if (loose.empty()) {
        looseBounds.reset();
    }
    // The matrix is copied here, unlike that of an entry.
    loose.push_back({item.mesh, item.range, *item.matrix});
    looseMaterial = &material;
    Include(looseBounds, item.bounds);
}

void DrawList::SortOpaque(Vector3 eye) {
    // This first order only brings the entries of a mesh together. The sequence comes last to
    // settle ties, so equal input gives an equal order.
    std::ranges::sort(entries, {}, [](const Entry& entry) {
        return std::tuple(entry.mesh->Version(), entry.range.first, entry.material, entry.sequence);
    });

    // Materials that are equal by value may lie apart in that order, with another between them in memory, so each
    // entry joins the first group of its mesh that looks alike. A group is known by where its first entry lies.
    for (std::size_t run = 0; run < entries.size();) {
        leaders.clear();
        std::size_t end = run;
        for (; end < entries.size() && entries[end].mesh == entries[run].mesh; ++end) {
            Entry& entry = entries[end];
            const auto leader =
                std::ranges::find_if(leaders, [&](std::size_t first) { return LookAlike(entries[first], entry); });
            // If entries 4 and 6 look alike and 5 does not, their groups are 4, 5 and 4, and the
            // leaders are 4 and 5.
            entry.group = leader == leaders.end() ? end : *leader;
            if (leader == leaders.end()) {
                leaders.push_back(end);
            }
        }
        run = end;
    }

    // A group goes by its far end. That puts the walls, which are near and far at once, behind what stands in the room.
    for (Entry& entry : entries) {
        entry.depth = 0;
    }
    for (const Entry& entry : entries) {
        // This is the corner of the box farthest from the eye: a centre 3 away along x with an
        // extent of 1 gives 4, and so 16 when squared.
        const float far = Sortable((Abs(entry.bounds.center - eye) + entry.bounds.extents).LengthSquared());
        entries[entry.group].depth = std::max(entries[entry.group].depth, far);
    }
    // Every member takes the depth of its leader, so that the group stays together in the sort.
    // This must be done before sorting, while a group is still a valid index into the entries.
    for (Entry& entry : entries) {
        entry.depth = entries[entry.group].depth;
    }
    SortByKeys();
}

void DrawList::SortTransparent(Vector3 eye) {
    for (Entry& entry : entries) {
        // The sign puts the farthest first: distances 2 and 5 become -4 and -25, and -25 sorts
        // lower. Blending needs that order.
        entry.depth = -Sortable((entry.bounds.center - eye).LengthSquared());
        // Entries at equal depth keep the order in which they were added, as the sequence is
        // compared before the range.
        entry.group = entry.sequence;
    }
    SortByKeys();
}

void DrawList::Draw(Device& device, std::string_view passTag, PointLightSource* lights) {
    for (auto entry = entries.begin(); entry != entries.end();) {
        DrawCall call{.mesh = *entry->mesh,
                      .range = entry->range,
                      .material = *entry->material,
                      .passTag = passTag,
                      .submeshValues = entry->hasValues ? &entry->renderer->Properties(entry->submesh) : nullptr,
                      .rendererValues = entry->hasValues ? &entry->renderer->Properties() : nullptr,
                      .lights = lights,
                      .bounds = entry->bounds};
        // One value serves the whole call, since LookAlike keeps entries that differ in it apart.
        device.Values().SetFloat(kReceivesShadows, entry->receivesShadows ? 1 : 0);
        entry = Gather(entry, call);
        device.Draw(call);
    }
    DrawLoose(device, passTag);
}

// Only the corners that the ranges use are taken, each once for each shape.
void DrawList::DrawLoose(Device& device, std::string_view passTag) {
    if (loose.empty()) {
        return;
    }
    MeshData& data = joined.Edit();
    data.positions.clear();
    data.submeshes.resize(1);
    std::vector<std::uint32_t>& indices = data.submeshes.front();
    indices.clear();
    for (const Loose& shape : loose) {
        const MeshData& source = shape.mesh->Data();
        // The table is reset for each shape, because the same vertex lands elsewhere under another
        // matrix. Within a shape, vertices 7, 9, 7 add two positions and give the indices 0, 1, 0
        // if they come first.
        remap.assign(source.positions.size(), kNoCorner);
        source.ForEachIndex(shape.range, [&](std::uint32_t vertex) {
            std::uint32_t& corner = remap[vertex];
            if (corner == kNoCorner) {
                corner = static_cast<std::uint32_t>(data.positions.size());
                data.positions.push_back(shape.matrix.Point(source.positions[vertex]));
            }
            indices.push_back(corner);
        });
    }
    device.Draw({.mesh = joined,
                 .range = {0, static_cast<std::uint32_t>(indices.size())},
                 .material = *looseMaterial,
                 .passTag = passTag,
                 .bounds = looseBounds.value_or(Bounds{})});
}

// Two lists with the same meshes, ranges and matrices in the same order give the same digest.
// Materials are left out, so a change in them alone does not show.
std::uint64_t DrawList::ShapeDigest() const {
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15;
    std::uint64_t digest = 0;
    // Multiplying carries changes only towards the high bits, and the rotation brings them down
    // again for the next round.
    const auto mix = [&](std::uint64_t value) { digest = std::rotl((digest ^ value) * kMultiplier, 29); };
    const auto mixShape = [&](const Mesh& mesh, IndexRange range, const Matrix4* matrix) {
        mix(mesh.Version());
        mix(std::bit_cast<std::uint64_t>(range));
        if (matrix) {
            std::ranges::for_each(std::bit_cast<std::array<std::uint64_t, 8>>(*matrix), mix);
        }
    };
    for (const Entry& entry : entries) {
        mixShape(*entry.mesh, entry.range, entry.matrix);
    }
    for (const Loose& shape : loose) {
        mixShape(*shape.mesh, shape.range, &shape.matrix);
    }
    return digest;
}

// Models each bring their own copy of a material that they have in common, so materials are compared by value.
bool DrawList::LookAlike(const Entry& a, const Entry& b) {
    // The cheap tests come first. Comparing hasValues before SameValues also keeps entries without
    // a renderer away from it.
    return a.mesh == b.mesh && a.hasValues == b.hasValues && (!a.hasValues || SameValues(a, b)) &&
           a.receivesShadows == b.receivesShadows && (a.material == b.material || *a.material == *b.material);
}

void DrawList::SortByKeys() {
    std::ranges::sort(entries, {}, [](const Entry& e) {
        // The group follows the depth so that entries which look alike lie next to each other,
        // where Gather can find them. Within a group the range comes next, so that adjoining
        // ranges meet.
        return std::tie(e.sortingOrder, e.queue, e.depth, e.group, e.range.first, e.sequence);
    });
}

// Takes `first` and as many of the entries after it as one call can draw. Returns the first that is left.
DrawList::Iterator DrawList::Gather(Iterator first, DrawCall& call) {
    matrices.clear();
    if (first->matrix) {
        matrices.push_back(*first->matrix);
    }
    auto next = first + 1;
    for (; next != entries.end() && LookAlike(*first, *next); ++next) {
        // The range is common to all the matrices of a call, so it may grow only while there is at
        // most one. Afterwards an entry can only repeat it: three objects with the range 0 to 95
        // make one call with three matrices. Entries without a matrix can continue each other but
        // never repeat.
        if (matrices.size() <= 1 && Continues(*first, call.range, *next)) {
            call.range.count += next->range.count;
        } else if (Repeats(*first, call.range, *next)) {
            matrices.push_back(*next->matrix);
        } else {
            break;
        }
        call.bounds.Include(next->bounds);
    }
    call.matrices = matrices;
    return next;
}

}  // namespace Engine
