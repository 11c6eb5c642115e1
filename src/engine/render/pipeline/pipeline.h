#pragma once

#include "engine/render/pipeline/camera_painter.h"
#include "engine/render/pipeline/preparation.h"

namespace Engine {

/// Draws whole frames with the current GL context.
class Pipeline {
public:
    /// While the preparation keeps the driver busy, `answer` is called between its draws now and then, so that the
    /// window goes on answering its desktop.
    explicit Pipeline(std::function<void()> answer = {}) : answer(std::move(answer)) {}

    Device& GetDevice() { return device; }

    /// Draws the enabled game cameras and then the overlay into `area` of `target`, which is null for the window.
    void DrawFrame(const Texture* target, const Rect& area);

    /// Draws a frame into a target of the screen's size.
    std::shared_ptr<Texture> DrawOffscreen();

    /// Draws one camera into a target of the size of its `PixelRect`.
    std::shared_ptr<Texture> DrawPhotograph(const Camera& camera);

private:
    void PrepareUnseen(const Texture* target, const Rect& frame);
    void DrawOverlay();
    void FindOverlayShader();
    std::span<const std::shared_ptr<Texture>> OverlayKinds();
    void PrepareOverlay(const Texture* target, const Rect& frame, const std::shared_ptr<Texture>& kind);

    std::function<void()> answer;
    Device device;
    TargetPool pool;
    CameraPainter painter{device, pool};
    Preparation preparation;
    std::size_t overlayKindsDrawn = 0;
    std::size_t piecesPerPicture = 0;
    std::vector<const Camera*> cameras;
    Mesh overlayMesh;
    Material overlayMaterial{nullptr};
    std::vector<std::shared_ptr<Texture>> overlayKinds;
};

}  // namespace Engine
