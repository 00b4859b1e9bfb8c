#pragma once

#include "engine/render/gl/target.h"
#include "engine/render/mesh.h"
#include "engine/render/quality.h"

namespace vesk::gl {

/// The texture units, each with one use in all shaders.
enum class Unit { Color, Ground, Noise, Shadow, FirstDetail };

/// Tells the bound layout where a mesh's vertices keep each input, in the bound buffer.
void feedVertices();

/// The graphics card's copies of meshes and textures: made when first drawn, freed when the asset is gone.
class Uploads {
public:
    void bind(const Mesh& mesh);
    void bind(const Texture& texture, Unit unit);
    const Target& targetOf(const Texture& texture);

    void beginFrame(const Quality& quality);
    int count() const { return static_cast<int>(meshes_.size() + textures_.size()); }
    void count(GlObjects& objects) const;  ///< adds those of the copies

private:
    struct Copy {
        std::weak_ptr<const void> asset;
        unsigned revision = 0;
    };
    struct MeshCopy : Copy {
        VertexArray layout;
        Buffer vertices, indices;
    };
    struct TextureCopy : Copy {
        Image image;
        std::optional<Target> target;
    };

    void upload(const Texture& texture) const;

    std::unordered_map<const void*, MeshCopy> meshes_;
    std::unordered_map<const void*, TextureCopy> textures_;
    Quality quality_;
};

}  // namespace vesk::gl
