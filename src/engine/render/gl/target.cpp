/*
 * Sets up the framebuffers that pictures and shadows are drawn into. A Target draws straight into
 * its texture, or into multisampled buffers when samples isn't zero; bind() picks which.
 * copyToWindow() and read() look at plain_ alone, so resolve() has to run before them, or
 * multisampled drawing is missing from the result.
 */
#include "engine/render/gl/target.h"

namespace vesk::gl {

void setSampling(GLenum shrinking, GLenum wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

Target::Target(glm::ivec2 pixels, int sampleCount) : size(pixels), samples(sampleCount) {
    const auto attach = [&](GLenum point, GLuint buffer, GLenum format) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, point, GL_RENDERBUFFER, buffer);
    };
    glBindTexture(GL_TEXTURE_2D, image_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    setSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, plain_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image_, 0);
    bind();
    // Without samples, bind() has picked plain_, so the depth buffer joins the texture there. With
    // them, both buffers go to sampled_ and plain_ has no depth: what is drawn after resolve()
    // isn't depth tested.
    if (samples) attach(GL_COLOR_ATTACHMENT0, sampledColor_, GL_RGBA8);
    attach(GL_DEPTH_ATTACHMENT, depth_, GL_DEPTH_COMPONENT24);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("cannot draw a picture of {}x{}", size.x, size.y));
}

void Target::count(GlObjects& objects) {
    objects.textures += 1;
    objects.renderbuffers += 2;
    objects.framebuffers += 2;
}

void ShadowMap::count(GlObjects& objects) {
    objects.textures += 1;
    objects.framebuffers += 1;
}

void Target::bind() const { glBindFramebuffer(GL_FRAMEBUFFER, samples ? sampled_ : plain_); }

void Target::blit(GLuint from, GLuint to) const {
    // The scissor rectangle would clip the blit as well. It stays off afterwards.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Target::resolve() const {
    if (samples) blit(sampled_, plain_);
    // A blit leaves reading and drawing on different framebuffers; this sets both.
    glBindFramebuffer(GL_FRAMEBUFFER, plain_);
}

void Target::copyToWindow() const { blit(plain_, 0); }

Texture Target::read() const {
    Texture picture(size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, plain_);
    // OpenGL counts rows from the bottom, the picture from the top: with a height of 4, row 0
    // lands in row 3.
    for (int y = 0; y < size.y; ++y)
        glReadPixels(0, y, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, &picture.at(0, size.y - 1 - y));
    return picture;
}

ShadowMap::ShadowMap(int side) : size(side) {
    glBindTexture(GL_TEXTURE_2D, image);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    setSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    // Sampling now yields the result of a depth comparison. OpenGL ES needs this mode to filter a
    // depth texture linearly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, buffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, image, 0);
}

}  // namespace vesk::gl
