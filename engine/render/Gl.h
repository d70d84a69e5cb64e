#pragma once
// OpenGL ES 3 declarations for the renderer's sources (not part of any public header).
#include <GLES3/gl3.h>

namespace engine::gl {

// Drains and returns the first pending GL error (0 when none).
inline GLenum TakeError() {
    GLenum first = glGetError();
    if (first == GL_NO_ERROR) return first;
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {}
    return first;
}

} // namespace engine::gl
