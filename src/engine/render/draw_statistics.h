#pragma once

namespace vesk {

/// The GL objects that the painter holds, by kind.
struct GlObjects {
    int textures = 0, buffers = 0, vertexArrays = 0, framebuffers = 0, renderbuffers = 0, programs = 0;
    bool operator==(const GlObjects&) const = default;
};

/// What the last drawn frame took, shadows and interface included.
struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
    int assetsHeld = 0;  ///< meshes and textures on the graphics card
    GlObjects objects;   ///< after the frame
};

}  // namespace vesk
