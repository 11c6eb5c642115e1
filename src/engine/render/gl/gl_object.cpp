/*
 * Makes and deletes GL names through a table that holds a pair of calls for each kind. An object
 * remembers the number of the context it was made in, and its destructor deletes the name while
 * that context is the present one.
 */
#include "engine/render/gl/gl_object.h"

#include <array>

#include <GLES3/gl3.h>

namespace Engine {
namespace {

struct Lifetime {
    void (*create)(GLsizei, GLuint*);
    void (*destroy)(GLsizei, const GLuint*);
};

// In the order of `GlObject::Kind`.
constexpr std::array<Lifetime, GlObject::kKinds> kLifetimes{{
    {glGenBuffers, glDeleteBuffers},
    {glGenVertexArrays, glDeleteVertexArrays},
    {glGenTextures, glDeleteTextures},
    {glGenRenderbuffers, glDeleteRenderbuffers},
    {glGenFramebuffers, glDeleteFramebuffers},
    {[](GLsizei, GLuint* name) { *name = glCreateProgram(); },
     [](GLsizei, const GLuint* name) { glDeleteProgram(*name); }},
}};

}  // namespace

void GlObject::BeginContext() {
    static int contextsMade = 0;
    currentContext = ++contextsMade;
    made = {};
}

GlObject::GlObject(Kind kind) : kind(kind) {
    kLifetimes[static_cast<std::size_t>(kind)].create(1, &name);
    ++made[static_cast<std::size_t>(kind)];
}

// An object from context 1 that dies in context 2 deletes nothing, since its number may by then
// name something else there.
GlObject::~GlObject() {
    if (context == currentContext) {
        kLifetimes[static_cast<std::size_t>(kind)].destroy(1, &name);
    }
}

}  // namespace Engine
