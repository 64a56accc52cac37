/*
 * Ties the life of a GL name to a C++ object, with the matching pair of GL functions as template
 * arguments. Creation and destruction both need the context to be current.
 */
#pragma once

#include <GLES3/gl3.h>

namespace Device {

// Owns one object of the current GL context.
template <void (*Make)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlName {
public:
    GlName() { Make(1, &mName); }
    // A copy would delete the same name a second time.
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    ~GlName() { Delete(1, &mName); }

    operator GLuint() const { return mName; }  // NOLINT(*-explicit-*)

private:
    GLuint mName = 0;
};

using BufferName = GlName<glGenBuffers, glDeleteBuffers>;
using FramebufferName = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferName = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = GlName<glGenTextures, glDeleteTextures>;
using VertexArrayName = GlName<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace Device
