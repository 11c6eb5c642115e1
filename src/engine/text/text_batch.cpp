/*
 * Merges the meshes of the registered world texts into one mesh in world space. For each camera it
 * first refreshes the texts that it may draw, then lists their meshes, versions and matrices, and
 * copies them again only if that list differs from the last one. `Draws` decides in both passes
 * which texts take part.
 */
#include "engine/text/text_batch.h"

#include "engine/text/world_text.h"

namespace Engine {
namespace {

constexpr std::uint32_t kQuadCorners = 4;

void AppendQuads(MeshData& to, const MeshData& from, const Matrix4& matrix) {
    // Taken before the vertices are appended, so the new quads start behind those already there.
    const std::uint32_t first = to.VertexCount();
    for (const Vector3 position : from.positions) {
        to.positions.push_back(matrix.Point(position));
        to.normals.push_back(matrix.Direction(-kForward).Normalized());
    }
    to.uvs.insert(to.uvs.end(), from.uvs.begin(), from.uvs.end());
    to.colors.insert(to.colors.end(), from.colors.begin(), from.colors.end());
    // The source's indices are not copied but rebuilt, so its vertices must come in groups of
    // four, one group to a quad.
    for (std::uint32_t corner = first; corner < to.VertexCount(); corner += kQuadCorners) {
        to.AddQuad(corner, corner + 1, corner + 2, corner + 3, 0);
    }
}

}  // namespace

TextBatch::TextBatch() {
    castShadows = false;
    receiveShadows = false;
}

void TextBatch::OnCreate() {
    if (!font) {
        font = Font::Default();
    }
    SetMaterial(font->WorldMaterial());
}

void TextBatch::Add(WorldText& text) {
    // Dead handles go, and so does an earlier entry of the same text, which would otherwise be
    // drawn twice.
    std::erase_if(texts, [&](Handle<WorldText> known) { return !known || known == &text; });
    texts.emplace_back(&text);
}

bool TextBatch::Draws(const WorldText& text) const {
    // A text may still be listed here after its `batch` has changed, hence the comparison. One
    // draw call has one material and one atlas, so the font and the only material must match.
    return Shown() && text.batch == this && text.Shown() && !text.Layout().characters.empty() &&
           &text.FontInUse() == font.get() && text.materials.size() == 1 && text.GetMaterial() &&
           *text.GetMaterial() == *GetMaterial() && text.Properties().Empty();
}

Bounds TextBatch::LocalBounds() const {
    std::optional<Bounds> bounds;
    for (const Handle<WorldText> text : texts) {
        if (text && text->Shown()) {
            const Bounds box = text->WorldBounds();
            (bounds ? *bounds : bounds.emplace(box)).Include(box);
        }
    }
    return bounds.value_or(Bounds{});
}

const Matrix4& TextBatch::DrawMatrix() const {
    // The merged vertices already went through their texts' matrices, so a second transform would
    // move them twice.
    static const Matrix4 identity;
    return identity;
}

// Any text may fill the atlas and so change the others' meshes: all are brought up to date before one is copied.
const Mesh* TextBatch::MeshFor(const Camera&) {
    for (const Handle<WorldText> text : texts) {
        if (text && Draws(*text)) {
            text->RefreshMesh();
        }
    }
    Gather();
    return gathered.empty() ? nullptr : &mesh;
}

void TextBatch::Gather() {
    wanted.clear();
    for (const Handle<WorldText> text : texts) {
        if (text && Draws(*text)) {
            wanted.push_back({&text->mesh, text->mesh.Version(), text->DrawMatrix()});
        }
    }
    // Order counts as well as content. A text that moves, hides or gets a new mesh version makes
    // the lists differ.
    if (wanted == gathered) {
        return;
    }
    gathered = wanted;
    MeshData& data = mesh.Edit();
    data.Clear();
    for (const Piece& piece : gathered) {
        AppendQuads(data, piece.mesh->Data(), piece.matrix);
    }
}

}  // namespace Engine
