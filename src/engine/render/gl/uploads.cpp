/*
 * Mirrors meshes and textures on the graphics card, keyed by the identity of their revision.
 * Binding one finds or makes its copy, and sends data only if the revision number differs from the
 * copy's. A texture that is drawn into gets a Target from targetOf(), and bind() then samples that
 * target's image. beginFrame() sets the quality that later uploads and targets go by.
 */
#include "engine/render/gl/uploads.h"

#include <GLES2/gl2ext.h>

namespace vesk::gl {
namespace {

/// Notes that the copy is about to match its asset, and tells whether it did not before.
bool refresh(auto& copy, const Revision& revision) {
    // A new copy has revision 0, and beginFrame() goes back to 0 to force an upload, so this
    // relies on number() never being 0.
    if (copy.revision == revision.number()) return false;
    copy.asset = revision.life();
    copy.revision = revision.number();
    return true;
}

void uploadLevel(int level, glm::ivec2 size, const std::vector<Pixel>& pixels) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

/// The next level of a mip chain, each pixel the mean of the two by two that it covers.
std::vector<Pixel> halved(const std::vector<Pixel>& pixels, glm::ivec2 size, glm::ivec2 half) {
    // Clamping matters when a side is already 1: a 4x1 level reads its only row twice. An odd side
    // loses its last row or column: 5 becomes 2, which covers 0 to 3.
    const auto at = [&](int x, int y) {
        return glm::uvec4(pixels[std::min(y, size.y - 1) * size.x + std::min(x, size.x - 1)]);
    };
    std::vector<Pixel> smaller(static_cast<std::size_t>(half.x) * half.y);
    for (int y = 0; y < half.y; ++y)
        for (int x = 0; x < half.x; ++x) {
            const glm::uvec4 sum =
                at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) + at(2 * x + 1, 2 * y + 1);
            // Adding 2 rounds to the nearest: a sum of 6 gives 2, where plain division would give
            // 1.
            smaller[y * half.x + x] = Pixel((sum + 2u) / 4u);
        }
    return smaller;
}

/// Made here, since without a GPU `glGenerateMipmap` draws each level as a picture of its own, which in the
/// middle of a frame takes 10 to 40 ms for even the smallest texture.
void uploadSmallerLevels(const std::vector<Pixel>& full, glm::ivec2 size) {
    std::vector<Pixel> pixels;
    // A size of 8x2 gives 4x1, 2x1 and 1x1. A mipmap filter needs the whole chain.
    for (int level = 1; size != glm::ivec2(1); ++level) {
        const glm::ivec2 half = glm::max(size / 2, 1);
        pixels = halved(level == 1 ? full : pixels, size, half);
        uploadLevel(level, half, pixels);
        size = half;
    }
}

}  // namespace

void feedVertices() {
    feed(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    feed(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
    feed(2, 2, sizeof(Vertex), offsetof(Vertex, uv));
    feed(3, 4, sizeof(Vertex), offsetof(Vertex, color));
}

void Uploads::beginFrame(const Quality& quality) {
    // The filter is set during upload, so a new anisotropy means sending textures again. A new
    // sample count is dealt with in targetOf().
    if (std::exchange(quality_, quality).anisotropy != quality.anisotropy)
        for (auto& [identity, copy] : textures_) copy.revision = 0;
    const auto orphaned = [](const auto& entry) { return entry.second.asset.expired(); };
    std::erase_if(meshes_, orphaned);
    std::erase_if(textures_, orphaned);
}

void Uploads::count(GlObjects& objects) const {
    objects.vertexArrays += static_cast<int>(meshes_.size());
    objects.buffers += 2 * static_cast<int>(meshes_.size());
    objects.textures += static_cast<int>(textures_.size());
    for (const auto& [identity, copy] : textures_)
        if (copy.target) Target::count(objects);
}

void Uploads::bind(const Mesh& mesh) {
    MeshCopy& copy = meshes_[mesh.revision.identity()];
    // Read this before refresh() overwrites the revision: it is 0 for a first upload, and a mesh
    // sent again is expected to change more often.
    const GLenum use = copy.revision ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    glBindVertexArray(copy.layout);
    if (!refresh(copy, mesh.revision)) return;

    glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
    glBufferData(GL_ARRAY_BUFFER, mesh.vertices.size() * sizeof(Vertex), mesh.vertices.data(), use);
    feedVertices();

    std::vector<std::uint32_t> indices;
    for (const auto& part : mesh.parts) indices.insert(indices.end(), part.begin(), part.end());
    // The layout records the index buffer, so it has to be bound by now. Parts lie end to end:
    // after a first part of 6 indices, the next starts at byte 24.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(std::uint32_t), indices.data(), use);
}

void Uploads::bind(const Texture& texture, Unit unit) {
    glActiveTexture(GL_TEXTURE0 + static_cast<int>(unit));
    TextureCopy& copy = textures_[texture.revision.identity()];
    glBindTexture(GL_TEXTURE_2D, copy.target ? copy.target->image() : copy.image);
    if (refresh(copy, texture.revision) && !texture.isRenderTarget()) upload(texture);
}

void Uploads::upload(const Texture& texture) const {
    uploadLevel(0, texture.size(), texture.pixels);
    if (texture.mipmaps) uploadSmallerLevels(texture.pixels, texture.size());
    const bool fine = quality_.anisotropy > 1;
    const GLenum mipmapped = fine ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    setSampling(texture.mipmaps ? mipmapped : GL_LINEAR,
                texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (texture.mipmaps && fine)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, quality_.anisotropy);
}

const Target& Uploads::targetOf(const Texture& texture) {
    TextureCopy& copy = textures_[texture.revision.identity()];
    // The answer doesn't matter here, but the call does: a copy without its asset's life counts as
    // expired, and beginFrame() would drop it together with its target.
    refresh(copy, texture.revision);
    if (!copy.target || copy.target->samples != quality_.samples)
        copy.target.emplace(texture.size(), quality_.samples);
    return *copy.target;
}

}  // namespace vesk::gl
