/*
 * Builds models from short recipes and checks the meshes by their volume and normals, then checks
 * that impossible recipes throw a DataError.
 */
#include "content/models/model.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {

Mesh modelOf(const std::string& yaml) {
    Resources resources({});
    return buildModel(Data::parse(yaml), resources);
}

// A hole, an overlap or a face turned inwards each changes the volume, as the shapes stand off the origin.
TEST(Models, EveryShapeIsClosedAndFacesOutwards) {
    // The volumes follow from the sizes. The repeated box is 1 and, at twice the scale, 8, so 9,
    // and 18 with its mirror image. A four-sided cylinder of radius 1 has a base of 2, which its
    // height of 2 makes 4.
    const std::pair<std::string, float> cases[] = {
        {"box: [1, 2, 3]", 6},
        {"box: 2, bevel: 0.1", 7.885f},
        {"box: 1, mirror: true, repeat: {count: 2, step: [0, 2, 0], scale: 2}", 18},
        {"cylinder: [1, 2], sides: 4", 4},
        {"cone: [1, 3], sides: 4", 2},
        {"sphere: 1, detail: 4, smooth: true", 4.18f},
        {"torus: [2, 0.5], sides: 99, ringSides: 99", 9.86f},
        {"extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2", 6},
        {"tube: [[0, 0, 0], [0, 5, 0], [5, 5, 0]], radius: 1, sides: 4", 20},
    };
    for (const auto& [shape, expected] : cases) {
        const Mesh mesh = modelOf("{position: [3, 4, 5], " + shape + "}");
        const auto& indices = mesh.parts.at(0);
        float volume = 0;
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const auto corner = [&](int n) { return mesh.vertices[indices[i + n]].position; };
            const Vec3 area = cross(corner(1) - corner(0), corner(2) - corner(0));
            // The corners' winding must agree with the normal, or the face would point inwards.
            ASSERT_GT(dot(area, mesh.vertices[indices[i]].normal), 0) << shape;
            // The signed volume of the tetrahedron from the origin to this triangle; over a closed
            // mesh the parts outside the shape cancel out.
            volume += dot(corner(0), area) / 6;
        }
        EXPECT_NEAR(volume, expected, 0.01f) << shape;
    }
}

TEST(Models, RefusesWhatCannotBeBuilt) {
    for (const char* recipe : {"{bevel: 1}", "{tube: [[0, 0, 0]]}", "{box: 1, slot: -1}", "{cone: 1, sides: 0}",
                               "{loft: [[0, 1, 2], [0, 1, 2, 3]]}", "{model: nothing}"})
        EXPECT_THROW(modelOf(recipe), DataError) << recipe;
}

}  // namespace
}  // namespace vesk
