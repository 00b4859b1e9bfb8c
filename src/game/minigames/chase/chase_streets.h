#pragma once

#include "engine/render/renderer.h"
#include "game/minigames/chase/roadhunt.h"

namespace vesk::Roadhunt {

/// Where something stands solid on a block, in the block's own metres: a rectangle with round corners.
struct Footprint {
    Vec2 center{0}, half{0};  ///< of the rectangle within the rounding
    float round = 0;          ///< m
    RECORD(Footprint, FIELDS(center, half, round))
};

/// A block of the town: how it looks, and what on it the cars cannot drive through.
struct CityBlock {
    Asset<Mesh> mesh, shadow;  ///< the shadow leaves out what lies flat
    std::vector<Footprint> solids;
    bool open = false;  ///< a square that cars may cross, which the map leaves out
    RECORD(CityBlock, FIELDS(mesh, shadow, solids, open))
};

/// The town that the chase runs through, without end: a grid of streets with a block in each cell. A few
/// tiles lie round what the camera looks at and move on with it, each showing the block that its cell draws
/// by its number, turned by a quarter or more; the four cells round the start take `startBlocks` in turn.
class ChaseStreets final : public Component {
public:
    float period = 40;  ///< m from one street to the next
    int across = 4;     ///< tiles along each side
    std::vector<CityBlock> blocks;
    std::vector<int> startBlocks{0};  ///< which no other cell takes
    std::vector<Asset<Material>> materials;
    Asset<Mesh> street;  ///< a cell's streets, drawn after its block and casting no shadow
    std::vector<Asset<Material>> streetMaterials;
    Asset<Mesh> mapMark;  ///< a block on the map
    std::vector<Asset<Material>> mapMaterials;

    /// How far to move a round thing at `point` so that nothing solid overlaps it; zero where it is clear.
    Vec3 pushOut(Vec3 point, float radius) const;
    bool solidAt(Vec3 point) const { return pushOut(point, 0.01f) != Vec3(0); }

    COMPONENT(ChaseStreets, FIELDS(period, across, blocks, startBlocks, materials, street, streetMaterials,
                                   mapMark, mapMaterials))

private:
    struct Tile {
        Ref<Node> node;
        glm::ivec2 cell{std::numeric_limits<int>::min()};
    };
    struct Placement {
        const CityBlock* block;
        Quat turn;
    };

    void onCreate() override;
    void onStart() override;
    void onLateUpdate() override;
    Placement placementOf(glm::ivec2 cell) const;
    Vec3 lookedAt() const;

    std::vector<Tile> tiles_;
    std::vector<int> others_;  // the blocks for the rest of the town
};

}  // namespace vesk::Roadhunt
