#pragma once

#include "engine/render/draw_statistics.h"
#include "engine/render/gl/handle.h"
#include "engine/render/texture.h"

namespace vesk::gl {

/// Colour and depth to draw into, with or without anti-aliasing.
class Target {
public:
    Target(glm::ivec2 size, int samples);

    const glm::ivec2 size;
    const int samples;

    GLuint image() const { return image_; }
    void bind() const;
    /// Leaves what was drawn in `image`, and binds that to be drawn on further.
    void resolve() const;
    void copyToWindow() const;
    Texture read() const;
    static void count(GlObjects& objects);  ///< adds what one target holds

private:
    void blit(GLuint from, GLuint to) const;

    Image image_;
    Renderbuffer sampledColor_, depth_;
    Framebuffer plain_, sampled_;
};

/// The depths that the sun sees.
struct ShadowMap {
    explicit ShadowMap(int side);

    const int size;
    Image image;
    Framebuffer buffer;

    static void count(GlObjects& objects);
};

/// For the bound texture.
void setSampling(GLenum shrinking, GLenum wrap);

}  // namespace vesk::gl
