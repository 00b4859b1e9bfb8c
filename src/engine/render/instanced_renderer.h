#pragma once

#include "engine/core/pose.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace vesk {

/// Where one copy of a mesh stands, relative to its renderer's node.
struct Instance {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
    Color tint;
    RECORD(Instance, FIELDS(position, rotation, scale, tint))

    Mat4 matrix() const { return poseMatrix(position, rotation, scale); }
};

/// Many placements of one mesh. It is an asset, so that a recipe can hand it over whole.
struct Instances {
    std::vector<Instance> items;
    RECORD(Instances, FIELDS(items))
};

/// Draws many copies of a mesh, with one draw call for each part and level of detail. End the `levels` with
/// one that has no mesh, and far copies shrink away.
class InstancedRenderer final : public MeshRenderer {
public:
    Asset<Instances> instances;

    DERIVED_COMPONENT(InstancedRenderer, MeshRenderer, FIELDS(instances))

    void markChanged() { sorted_ = nullptr; }  ///< after editing `instances` in place
    void submit(DrawList& list) override;

private:
    struct Member {
        PlacedCopy copy;
        Vec3 center;
        float radius;
    };
    struct Cell {
        Bounds bounds;
        std::vector<Member> members;
    };

    void sortIntoCells();
    void choose(const Cell& cell, const DrawList& list);

    Asset<Instances> sorted_;
    std::uint32_t sortedPose_ = 0;
    std::vector<Cell> cells_;
    std::vector<std::vector<PlacedCopy>> chosen_;  // for each level
};

}  // namespace vesk
