/*
 * Builds a tile's mesh from an n by n grid of vertices, row after row, with two triangles to a
 * cell and a skirt hanging from the rim. addSkirt relies on that row order and on the grid's
 * vertices coming first. The grid needs at least 2 points a side, as n - 1 is a divisor.
 */
#include "ombra/ground_mesh.h"

#include <algorithm>

namespace vesk::ombra {
namespace {

void addQuad(Mesh& mesh, int a, int b, int c, int d) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

void addSkirt(Mesh& mesh, int n, float depth) {
    const int first = int(mesh.vertices.size()), length = 4 * (n - 1);
    // One step for each side of the rim: with n = 3 the walk visits 0, 1, 2, 5, 8, 7, 6 and 3.
    const int steps[] = {1, n, -1, -n};
    for (int k = 0, edge = 0; k < length; ++k) {
        Vertex hem = mesh.vertices[edge];
        hem.position.z -= depth;
        mesh.vertices.push_back(hem);
        const int next = edge + steps[k / (n - 1)];
        // The remainder joins the last hem vertex to the first and closes the ring.
        addQuad(mesh, edge, first + k, first + (k + 1) % length, next);
        edge = next;
    }
}

}  // namespace

Mesh groundMesh(const HeightGrid& grid, int textureRes) {
    const int n = grid.resolution();
    Mesh mesh;
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            // The tile's edges run through the middles of its outer pixels, which its neighbours share.
            const glm::vec2 pixel = glm::vec2(i, j) / float(n - 1) * float(textureRes - 1) + 0.5f;
            // For a textureRes of 128, pixel runs from 0.5 to 127.5.
            mesh.vertices.push_back({glm::vec3(glm::dvec2(i, j) * grid.spacing(), grid.surface(i, j)),
                                     glm::normalize(glm::vec3(-grid.gradient(i, j), 1)),
                                     {pixel.x / float(textureRes), 1 - pixel.y / float(textureRes)}});
            const int here = j * n + i;
            if (i > 0 && j > 0) addQuad(mesh, here - n - 1, here - n, here, here - 1);
        }
    }
    const auto [low, high] =
        std::ranges::minmax(mesh.vertices, {}, [](const Vertex& v) { return v.position.z; });
    // The heights are measured before the skirt could lower them. With 10 m spacing and 200 m of
    // relief it hangs 70 m.
    addSkirt(mesh, n, 2 * float(grid.spacing().x) + (high.position.z - low.position.z) / 4);
    return mesh;
}

}  // namespace vesk::ombra
