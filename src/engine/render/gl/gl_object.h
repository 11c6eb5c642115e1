#pragma once

#include <array>
#include <utility>

#include "engine/render/gpu_copy.h"

namespace Engine {

/// Owns one GL name. It may outlive its context, which has then freed the name already.
class GlObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };
    static constexpr std::size_t kKinds = 6;

    /// Every context has a number of its own. It is 0 while there is none.
    static int Context() { return currentContext; }
    static void BeginContext();
    static void EndContext() { currentContext = 0; }

    explicit GlObject(Kind kind);
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject();

    unsigned Name() const { return name; }

    /// How many of a kind the present context has made.
    static int Made(Kind kind) { return made[static_cast<std::size_t>(kind)]; }

private:
    static inline int currentContext = 0;
    static inline std::array<int, kKinds> made{};

    Kind kind;
    int context = currentContext;
    unsigned name = 0;
};

/// The `T` that `copy` holds for the present context. It is made from `arguments` if there is none yet.
template <class T, class... Arguments>
T& Resident(GpuCopy& copy, Arguments&&... arguments) {
    if (!copy.resource || copy.context != GlObject::Context()) {
        copy.resource = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        copy.context = GlObject::Context();
    }
    return static_cast<T&>(*copy.resource);
}

}  // namespace Engine
