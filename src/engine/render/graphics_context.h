#pragma once

#include <memory>
#include <string>

#include "engine/core/math/shapes.h"
#include "engine/render/materials/image.h"

struct SDL_Window;

namespace Engine {

class Camera;
class Pipeline;

/// What the last picture took, all passes counted.
struct FrameStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

/// The OpenGL ES context and everything that draws with it. The game runs the same without one, and one may come and
/// go at any time between frames, but there is never more than one. Main thread only.
///
/// Stepping a frame draws nothing: whoever wants a picture asks for it afterwards, as often as they like.
class GraphicsContext {
public:
    /// Call this before making the window, which needs `SDL_WINDOW_OPENGL`.
    static void RequestAttributes();

    /// Draws into `window`, which must outlive it. Throws `std::runtime_error` when no context can be had.
    explicit GraphicsContext(SDL_Window& window);

    /// Needs no display: it has a window of its own on SDL's offscreen driver. Throws in the same way.
    GraphicsContext();

    GraphicsContext(const GraphicsContext&) = delete;
    GraphicsContext& operator=(const GraphicsContext&) = delete;
    ~GraphicsContext();

    /// Draws the enabled cameras and the overlay at the screen's size, and scales that into `area` of the window: in
    /// pixels from the bottom left. The caller swaps the buffers. A size of nothing draws nothing.
    void DrawFrame(const Rect& area);

    /// Draws the same picture off the window, and waits until it is finished: this is what a benchmark times.
    void DrawOffscreen();

    /// The same, and reads it back, opaque.
    Image Capture();

    /// What one camera sees, enabled or not, without the overlay. The alpha of its background is kept.
    Image Photograph(Camera& camera, int width, int height);

    FrameStatistics Statistics() const;

private:
    struct Platform;

    explicit GraphicsContext(std::unique_ptr<Platform> platform);

    std::unique_ptr<Platform> platform;
    std::unique_ptr<Pipeline> pipeline;
};

}  // namespace Engine
