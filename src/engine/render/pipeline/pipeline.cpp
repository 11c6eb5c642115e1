#include "engine/render/pipeline/pipeline.h"

#include <algorithm>

#include "engine/core/scope_exit.h"
#include "engine/core/time.h"
#include "engine/input/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/overlay.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr std::uint32_t kQuadVertices = 4;
constexpr std::uint32_t kQuadIndices = 6;

// What is prepared is drawn once, so its picture need be no larger than it takes to run every pass. A software renderer
// compiles shaders apart for textures whose sides are powers of two, which a screen's are not, and nor are these or the
// halves that bloom takes of them.
constexpr int kPreparationWidth = 80;
constexpr int kPreparationHeight = 45;

// A frame gives preparation this long, and then as long as the piece that it has begun takes: a window that answers
// ten times a second still answers its desktop, and the next picture shows how far the work has come.
constexpr double kPreparationSecondsPerFrame = 0.1;
constexpr double kCheapPreparationSeconds = 0.02;
constexpr std::size_t kMostPiecesPerPicture = 32;

Rect Within(const Rect& area, const Rect& share) {
    return {area.x + share.x * area.width, area.y + share.y * area.height, share.width * area.width,
            share.height * area.height};
}

bool HasPixels(const Rect& area) {
    return area.width >= 1 && area.height >= 1;
}

std::uint32_t QuadIndices(std::size_t vertices) {
    return static_cast<std::uint32_t>(vertices) / kQuadVertices * kQuadIndices;
}

void BuildOverlayMesh(std::span<const OverlayVertex> vertices, MeshData& mesh) {
    const Vector2 screen = Screen::Size();
    mesh.Clear();

    // The overlay is blended in sRGB, so its colours must reach the shader as they are.
    mesh.linearColors = true;
    for (const auto& [position, uv, color] : vertices) {
        mesh.positions.push_back({2 * position.x / screen.x - 1, 1 - 2 * position.y / screen.y, 0});
        mesh.uvs.push_back(uv);
        mesh.colors.push_back(Color::FromBytes(color[0], color[1], color[2], color[3]));
        if (const std::uint32_t count = mesh.VertexCount(); count % kQuadVertices == 0) {
            mesh.AddQuad(count - 4, count - 3, count - 2, count - 1);
        }
    }
}

}  // namespace

void Pipeline::DrawFrame(const Texture* target, const Rect& area) {
    PrepareUnseen();
    device.ResetCounts();
    if (!HasPixels(area) || Screen::Width() < 1 || Screen::Height() < 1) {
        return;
    }
    cameras.clear();
    Camera::ForEachEnabled([&](const Camera& camera) {
        if (camera.kind == Camera::Kind::Game && HasPixels(camera.PixelRect()) && !Graphics::SceneCovered()) {
            cameras.insert(std::ranges::upper_bound(cameras, camera.order, {}, &Camera::order), &camera);
        }
    });
    device.Bind({.color = target}, area);
    device.ClearColor(kBlack);
    for (const Camera* camera : cameras) {
        painter.Draw(*camera, {target, Within(area, camera->viewport)});
    }
    device.Bind({.color = target}, area);
    DrawOverlay();
    pool.ReleaseIdle();
}

std::shared_ptr<Texture> Pipeline::DrawOffscreen() {
    std::shared_ptr<Texture> target = pool.Get({"Screen", Screen::Width(), Screen::Height(), Texture::Format::Rgba});
    DrawFrame(target.get(), {0, 0, Screen::Size().x, Screen::Size().y});
    return target;
}

std::shared_ptr<Texture> Pipeline::DrawPhotograph(const Camera& camera) {
    const Rect area = camera.PixelRect();
    std::shared_ptr<Texture> target =
        pool.Get({"Photograph", RoundToInt(area.width), RoundToInt(area.height), Texture::Format::Rgba});
    device.ResetCounts();
    painter.Draw(camera, {target.get(), area, true});
    pool.ReleaseIdle();
    return target;
}

// Counts for nothing in the frame's figures. The first picture of a preparation draws only its passes, which the driver
// may have to compile as well. A picture of one piece that the driver had compiled already costs little more than its
// passes, so while pictures come cheap they take more pieces at a time.
void Pipeline::PrepareUnseen() {
    if (preparation.Empty()) {
        piecesPerPicture = 0;
    }
    for (const Handle<SceneObject>& root : Graphics::TakePreparations()) {
        if (root) {
            preparation.Add(*root);
        }
    }
    Camera* camera = Camera::Main();
    if (camera && !preparation.Empty()) {
        const Rect area{0, 0, kPreparationWidth, kPreparationHeight};
        std::shared_ptr<Texture> picture =
            pool.Get({"Preparation", kPreparationWidth, kPreparationHeight, Texture::Format::Rgba});
        camera->photographSize = area.Size();
        const ScopeExit restore([&] { camera->photographSize.reset(); });
        const double began = Time::WallSeconds();
        do {
            const double pictureBegan = Time::WallSeconds();
            painter.Prepare(*camera, preparation.TakePieces(piecesPerPicture), {picture.get(), area});
            const bool cheap = Time::WallSeconds() - pictureBegan < kCheapPreparationSeconds;
            piecesPerPicture = cheap ? std::clamp<std::size_t>(piecesPerPicture * 2, 1, kMostPiecesPerPicture) : 1;
        } while (!preparation.Empty() && Time::WallSeconds() - began < kPreparationSecondsPerFrame);
    }
    Graphics::ReportPreparation(preparation.PiecesLeft());
}

void Pipeline::DrawOverlay() {
    const Overlay& overlay = Overlay::Current();
    overlay.AboutToDraw.Raise();
    if (!overlayMaterial.shader) {
        overlayMaterial.shader = Shader::Find("Engine/Overlay");
    }
    BuildOverlayMesh(overlay.Vertices(), overlayMesh.Edit());
    for (const Overlay::Batch& batch : overlay.Batches()) {
        overlayMaterial.SetTexture("_BaseMap", batch.texture);
        device.Draw({.mesh = overlayMesh,
                     .range = {QuadIndices(batch.firstVertex), QuadIndices(batch.vertexCount)},
                     .material = overlayMaterial});
    }
}

}  // namespace Engine
