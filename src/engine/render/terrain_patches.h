#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/terrain_data.h"

namespace vesk {

/// A terrain as a tree of square patches, each with a quarter of its parent's area and twice its detail.
/// Skirts hang from their edges and close the gaps between unlike neighbours.
class TerrainPatches {
public:
    struct Patch {
        glm::ivec2 first;  ///< its corner among the heights
        int stride = 1;    ///< heights from one vertex to the next
        Bounds bounds;
        float error = 0;        ///< the most metres by which it misses the true ground
        float skirt = 0;        ///< metres
        float parentError = 0;  ///< the coarser patch's, that it turns into before it gives way
        bool tracked = false;
        std::vector<Patch> quarters;
        std::unique_ptr<Mesh> mesh;     ///< made when first seen
        std::vector<MeshPiece> pieces;  ///< of the mesh: blocks of cells, and the skirts last
        unsigned lastSeen = 0;
    };

    explicit TerrainPatches(Asset<TerrainData> data);

    const Asset<TerrainData> data;

    struct Chosen {
        const Patch* patch;
        float morph;  ///< how far it has turned into its parent's shape, from 0 to 1
    };

    /// The patches that a viewer sees of a terrain at `origin`. They last until the next call.
    std::vector<Chosen> choose(const DrawList& list, Vec3 origin);

private:
    Patch measure(glm::ivec2 first, int stride) const;
    float errorAgainstQuarters(const Patch& patch) const;
    bool hasTrack(const Patch& patch) const;
    glm::ivec2 pointOf(const Patch& patch, glm::ivec2 vertex) const;
    float coarseHeight(glm::ivec2 vertex, glm::ivec2 point, int stride) const;
    Mesh meshOf(const Patch& patch, std::vector<MeshPiece>& pieces) const;
    void descend(Patch& patch, const DrawList& list, Vec3 origin, std::vector<Chosen>& chosen);
    void forgetOldest();

    Patch root_;
    float floor_ = 0;  ///< metres: the bottom of the walls along its outer edge
    std::vector<Patch*> meshed_;
    unsigned looks_ = 0;
};

}  // namespace vesk
