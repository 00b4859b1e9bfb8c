/*
 * Wraps GL object names in owners that free them, and adds small helpers for switching features
 * and feeding vertex inputs; all of it needs a current GL context, at destruction too.
 */
#pragma once

#include <utility>

#include <GLES3/gl3.h>

namespace vesk::gl {

/// Owns one GL object.
template <auto generate, auto release>
class Handle {
public:
    Handle() { generate(1, &id_); }
    // A copy would delete the same GL name twice. Declaring this also rules out moves, so a handle
    // stays where it was built.
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { release(1, &id_); }

    operator GLuint() const { return id_; }

private:
    GLuint id_ = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using Image = Handle<glGenTextures, glDeleteTextures>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;

inline void enable(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

inline const void* byteOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

/// Feeds a shader's input from the bound buffer.
inline void feed(GLuint input, int count, std::size_t stride, std::size_t offset, GLenum type = GL_FLOAT) {
    glEnableVertexAttribArray(input);
    // Types other than float are normalized, so a byte of 255 reaches the shader as 1.
    glVertexAttribPointer(input, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride), byteOffset(offset));
}

}  // namespace vesk::gl
