/*
 * Makes the one OpenGL ES context, in the caller's window or in a hidden one of its own, and hands
 * drawing to the pipeline. `Platform` owns the window and context, and the pipeline is built after
 * it and destroyed before it, so its device objects go while the context still exists. The device
 * name is published to `Graphics` for just as long as both stand, which is how the rest of the
 * engine learns that it can prepare pictures.
 */
#include "engine/render/graphics_context.h"

#include <stdexcept>

#include <SDL.h>

#include "engine/core/scope_exit.h"
#include "engine/render/graphics.h"
#include "engine/render/pipeline/pipeline.h"

namespace Engine {
namespace {

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

// A hidden window, on the offscreen driver unless the program has started another already.
class OffscreenWindow {
public:
    OffscreenWindow() {
        // The override priority beats an environment variable that names another driver. The hint
        // is reset right after the start, so that a later start of the video subsystem chooses
        // freely.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (!started) {
            Fail("The offscreen video driver did not start");
        }
        // Attributes count only for windows made after they are set, and SDL takes them only once
        // its video subsystem runs.
        GraphicsContext::RequestAttributes();
        window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window) {
            // A constructor that throws gets no destructor call, so the subsystem started above
            // has to be released here.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            Fail("No offscreen window could be made");
        }
    }

    OffscreenWindow(const OffscreenWindow&) = delete;
    OffscreenWindow& operator=(const OffscreenWindow&) = delete;

    ~OffscreenWindow() {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Window* window = nullptr;
};

// A window answers its desktop while SDL reads its events, which then wait in SDL's queue for the next frame.
void AnswerDesktop() {
    SDL_PumpEvents();
}

}  // namespace

struct GraphicsContext::Platform {
    explicit Platform(SDL_Window* window) {
        // Checked before anything is made. Because the destructor does not run after a throw here,
        // `EndContext` is never called on behalf of a context that someone else began.
        if (GlObject::Context() != 0) {
            throw std::runtime_error("There is a graphics context already.");
        }
        // `offscreen` is filled only when no window was given, and later tells the two kinds of
        // context apart.
        context.reset(SDL_GL_CreateContext(window ? window : offscreen.emplace().window));
        if (!context) {
            Fail("There is no OpenGL ES 3.0");
        }
        // OpenGL ES 3.0 does not itself promise drawing into floating-point colour buffers. Either
        // extension is enough for half floats.
        if (!SDL_GL_ExtensionSupported("GL_EXT_color_buffer_float") &&
            !SDL_GL_ExtensionSupported("GL_EXT_color_buffer_half_float")) {
            throw std::runtime_error("The graphics device cannot draw into half floats.");
        }
        // Comes last, so that a context counts as begun only once it has passed every check.
        GlObject::BeginContext();
    }

    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    ~Platform() { GlObject::EndContext(); }

    // Members are destroyed in reverse order, so the context is deleted before the hidden window
    // it was made for. Keep this one declared first.
    std::optional<OffscreenWindow> offscreen;
    std::unique_ptr<void, void (*)(SDL_GLContext)> context{nullptr, SDL_GL_DeleteContext};
};

void GraphicsContext::RequestAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    // The window only ever takes the finished picture.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

GraphicsContext::GraphicsContext(SDL_Window& window) : GraphicsContext(std::make_unique<Platform>(&window)) {}

GraphicsContext::GraphicsContext() : GraphicsContext(std::make_unique<Platform>(nullptr)) {}

// `platform` is declared before `pipeline`, so the context exists by the time the pipeline is
// built. The parameter has been moved from by then, hence `this->platform`. A hidden window has no
// desktop to answer and passes no callback.
GraphicsContext::GraphicsContext(std::unique_ptr<Platform> platform)
    : platform(std::move(platform)),
      pipeline(std::make_unique<Pipeline>(this->platform->offscreen ? nullptr : AnswerDesktop)) {
    Graphics::SetDeviceName(pipeline->GetDevice().Name());
}

GraphicsContext::~GraphicsContext() {
    // Runs before the members are destroyed, so `Preparing` is already false while the pipeline is
    // being taken down.
    Graphics::SetDeviceName({});
}

void GraphicsContext::DrawFrame(const Rect& area) {
    pipeline->DrawFrame(nullptr, area);
}

void GraphicsContext::DrawOffscreen() {
    pipeline->DrawOffscreen();
    pipeline->GetDevice().Finish();
}

Image GraphicsContext::Capture() {
    return pipeline->GetDevice().Read(*pipeline->DrawOffscreen());
}

Image GraphicsContext::Photograph(Camera& camera, int width, int height) {
    // A width or height below 1 becomes 1, so a request for 0 by 200 gives a picture of 1 by 200.
    camera.photographSize = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
    // Puts the camera back even if drawing or reading throws. The picture has been read by the
    // time this runs.
    const ScopeExit restore([&] { camera.photographSize.reset(); });
    return pipeline->GetDevice().Read(*pipeline->DrawPhotograph(camera));
}

FrameStatistics GraphicsContext::Statistics() const {
    return {pipeline->GetDevice().DrawCalls(), pipeline->GetDevice().Triangles()};
}

}  // namespace Engine
