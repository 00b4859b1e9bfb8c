#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/template.h"

namespace vesk {

/// From where a model is pictured, and in what light.
struct Studio {
    float yaw = 215, pitch = 11;  ///< degrees; at a yaw of 0 the model is seen from behind
    float fieldOfView = 22;
    Vec3 toLight{-0.5f, 0.75f, -0.45f};  ///< as the camera sees it
    float shadow = 0.75f;                ///< how dark the floor is beneath the model
    std::vector<std::string> hidden;     ///< nodes to leave out, with all below them
    RECORD(Studio, FIELDS(yaw, pitch, fieldOfView, toLight, shadow, hidden))
    bool operator==(const Studio&) const = default;
};

/// A template's meshes, framed for a picture of their own. No node is made, so none of its logic runs.
class Portrait {
public:
    Portrait(const Template& model, const Studio& studio, glm::ivec2 size, Resources& resources);

    const glm::ivec2 size;
    Vec3 eye, toLight;
    Quat rotation;
    Mat4 lens;

    void submit(DrawList& list) const;

private:
    struct Piece {
        Asset<Mesh> mesh;
        Mat4 matrix;
        std::vector<Asset<Material>> materials;
    };

    void collect(const Template& node, const Mat4& matrix, const Studio& studio, Resources& resources);
    void addShadow(const Bounds& box, float darkness, Resources& resources);
    void frame(const Bounds& box, float fieldOfView);

    std::vector<Piece> pieces_;
};

}  // namespace vesk
