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
// halves that bloom takes of them. It also compiles them apart for each kind of target, so the picture goes into a
// corner of the frame's own, which the frame then clears.
constexpr int kPreparationWidth = 80;
constexpr int kPreparationHeight = 45;

// A frame gives preparation this long, and then as long as the piece that it has begun takes, so that the next picture
// soon shows how far the work has come. The window answers its desktop between the draws meanwhile.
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
    if (!HasPixels(area) || Screen::Width() < 1 || Screen::Height() < 1) {
        // The frame was drawn, if into nothing: the preparation goes on once there is room for it again.
        Graphics::ReportPreparation(preparation.PiecesLeft());
        device.ResetCounts();
        return;
    }
    PrepareUnseen(target, area);
    device.ResetCounts();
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
    // A loading screen covers the scene for a while, and the next scene draws into the same targets. Freeing them
    // meanwhile would have the driver make them again at every reload, and it does not give back all the memory of the
    // screen-sized ones that it deletes.
    if (!Graphics::SceneCovered()) {
        pool.ReleaseIdle();
    }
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

// Counts for nothing in the frame's figures. Each step may have the driver compile: first the overlay with each kind of
// texture, then a picture with the passes alone, and then pictures of the pieces. A picture of a piece that the driver
// had compiled already costs little more than its passes, so while pictures come cheap they take more pieces at a time;
// once a frame has had some dear work, a piece with a new shader waits for the next, so as not to come on top of it.
void Pipeline::PrepareUnseen(const Texture* target, const Rect& frame) {
    if (preparation.Empty()) {
        overlayKindsDrawn = 0;
        piecesPerPicture = 0;
    }
    for (const Handle<SceneObject>& root : Graphics::TakePreparations()) {
        if (root) {
            preparation.Add(*root);
        }
    }
    Camera* camera = Camera::Main();
    if (camera && !preparation.Empty()) {
        const Rect area{frame.x, frame.y, kPreparationWidth, kPreparationHeight};
        camera->photographSize = area.Size();
        device.AnswerWhileBusy(answer);
        const ScopeExit restore([&] {
            camera->photographSize.reset();
            device.AnswerWhileBusy({});
        });
        const double began = Time::WallSeconds();
        double spent = 0;
        do {
            const double stepBegan = Time::WallSeconds();
            if (overlayKindsDrawn < OverlayKinds().size()) {
                PrepareOverlay(target, frame, OverlayKinds()[overlayKindsDrawn++]);
            } else {
                painter.Prepare(*camera, preparation.TakePieces(piecesPerPicture), {target, area});
                const bool cheap = Time::WallSeconds() - stepBegan < kCheapPreparationSeconds;
                piecesPerPicture = cheap ? std::clamp<std::size_t>(piecesPerPicture * 2, 1, kMostPiecesPerPicture) : 1;
            }
            spent = Time::WallSeconds() - began;
        } while (!preparation.Empty() && spent < kPreparationSecondsPerFrame &&
                 !(preparation.NextIsNew() && spent >= kCheapPreparationSeconds));
    }
    Graphics::ReportPreparation(preparation.PiecesLeft());
}

void Pipeline::DrawOverlay() {
    const Overlay& overlay = Overlay::Current();
    overlay.AboutToDraw.Raise();
    FindOverlayShader();
    BuildOverlayMesh(overlay.Vertices(), overlayMesh.Edit());
    for (const Overlay::Batch& batch : overlay.Batches()) {
        overlayMaterial.SetTexture("_BaseMap", batch.texture);
        device.Draw({.mesh = overlayMesh,
                     .range = {QuadIndices(batch.firstVertex), QuadIndices(batch.vertexCount)},
                     .material = overlayMaterial});
    }
}

void Pipeline::FindOverlayShader() {
    if (!overlayMaterial.shader) {
        overlayMaterial.shader = Shader::Find("Engine/Overlay");
    }
}

// The overlay's shader is compiled apart for each kind of texture that it is given: whether each side is a power of
// two, and whether it has mipmaps.
std::span<const std::shared_ptr<Texture>> Pipeline::OverlayKinds() {
    if (overlayKinds.empty()) {
        for (const Texture::Filter filter : {Texture::Filter::Bilinear, Texture::Filter::Mipmapped}) {
            for (const auto& [width, height] : {std::pair{4, 4}, {4, 3}, {3, 4}, {3, 3}}) {
                overlayKinds.push_back(Texture::Generate(width, height, [](int, int) { return kWhite; }));
                overlayKinds.back()->filter = filter;
            }
        }
    }
    return overlayKinds;
}

// A clear pixel in the corner, which the frame then clears.
void Pipeline::PrepareOverlay(const Texture* target, const Rect& frame, const std::shared_ptr<Texture>& kind) {
    FindOverlayShader();
    constexpr std::array<std::uint8_t, 4> kClear{255, 255, 255, 0};
    const OverlayVertex pixel[] = {
        {{0, 0}, {0, 1}, kClear}, {{1, 0}, {1, 1}, kClear}, {{1, 1}, {1, 0}, kClear}, {{0, 1}, {0, 0}, kClear}};
    BuildOverlayMesh(pixel, overlayMesh.Edit());
    device.Bind({.color = target}, frame);
    overlayMaterial.SetTexture("_BaseMap", kind);
    device.Draw({.mesh = overlayMesh, .range = {0, kQuadIndices}, .material = overlayMaterial});
}

}  // namespace Engine
