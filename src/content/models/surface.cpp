/*
 * Turns polygons into triangles with normals, colours and texture coordinates, and joins meshes
 * together. Shader first gathers the bounds and the normal of each face, and lists those normals
 * at every point they touch. Its build then cuts each face into triangles and makes vertices as
 * corners are met, reusing one where it can. That order matters, since a vertex blends the normals
 * of faces that may not have been cut yet.
 */
#include "content/models/surface.h"

#include <array>

#include "engine/core/random.h"

namespace vesk {
namespace {

using Triangle = std::array<int, 3>;

// Compared with twice a triangle's area, which is what turn returns.
constexpr float noArea = 1e-9f;

/// Cuts ears off the face until one triangle is left.
std::vector<Triangle> triangulate(const Surface& surface, Surface::Face face, Vec3 normal) {
    const auto turn = [&](int a, int b, int c) {
        const auto& points = surface.points;
        return dot(cross(points[b] - points[a], points[c] - points[a]), normal);
    };
    std::vector<Triangle> triangles;
    // Misses count the corners passed since the last cut. A full round without an ear ends the
    // loop, so a face that crosses itself cannot hang it.
    for (std::size_t i = 0, misses = 0; face.size() >= 3 && misses < face.size();) {
        i %= face.size();
        const int a = face[(i + face.size() - 1) % face.size()], b = face[i], c = face[(i + 1) % face.size()];
        const auto covered = [&](int p) {
            // Corners a, b and c give 0 against an edge of their own, so they do not block their
            // own ear. A point lying on the new cut from c to a does block it.
            return std::min({turn(a, b, p), turn(b, c, p)}) > noArea && turn(c, a, p) > -noArea;
        };
        const float area = turn(a, b, c);
        if (area < -noArea || (face.size() > 3 && std::ranges::any_of(face, covered))) {
            ++i, ++misses;
            continue;
        }
        // A corner on a straight line is taken out without leaving an empty triangle. After the
        // erase, i already stands at the next corner.
        if (area > noArea) triangles.push_back({a, b, c});
        face.erase(face.begin() + static_cast<long>(i));
        misses = 0;
    }
    return triangles;
}

/// Turns a surface into vertices, sharing those that come out alike.
class Shader {
public:
    Shader(const Surface& surface, const Finish& finish)
        : surface_(surface), finish_(finish), around_(surface.points.size()), made_(surface.points.size()) {
        for (const Vec3& point : surface.points) low_ = min(low_, point), high_ = max(high_, point);
        for (const Surface::Face& face : surface.faces) {
            normals_.push_back(normalized(surface.areaOf(face) * 1e4f));
            for (const int corner : face) around_[corner].push_back(normals_.back());
        }
    }

    Mesh build() {
        Random random(finish_.seed);
        // Slot 2 makes three parts, the first two empty, so the last part is the finish's own.
        mesh_.parts.resize(finish_.slot + 1);
        for (std::size_t i = 0; i < normals_.size(); ++i) {
            const float brightness = 1 + random.range(-finish_.mottle, finish_.mottle);
            for (const Triangle& triangle : triangulate(surface_, surface_.faces[i], normals_[i]))
                for (const int corner : triangle)
                    mesh_.parts.back().push_back(indexOf(corner, vertexAt(corner, normals_[i], brightness)));
        }
        return std::move(mesh_);
    }

private:
    Vertex vertexAt(int corner, Vec3 faceNormal, float brightness) const {
        // The small allowance lets faces in one plane blend even at crease 0, where rounding may
        // put their dot just under 1.
        const float least = std::cos(radians(finish_.crease)) - 1e-4f;
        Vec3 sum(0);
        for (const Vec3& other : around_[corner])
            if (dot(other, faceNormal) >= least) sum += other;
        // Normals that cancel out, as on the two sides of a thin sheet, leave no direction to
        // normalize.
        const Vec3 normal = length(sum) > 1e-3f ? normalize(sum) : faceNormal;
        const Vec3 point = surface_.points[corner];
        // A flat surface has no extent on one axis; the floor gives a share of 0 there instead of
        // a division by zero.
        const Vec3 share = (point - low_) / max(high_ - low_, Vec3(1e-6f));
        const Color color = lerp(finish_.color, finish_.topColor.value_or(finish_.color), share.y);
        return {point, normal, uvAt(share, normal), (color * brightness).withAlpha(color.a)};
    }

    static Vec2 uvAt(Vec3 share, Vec3 normal) {
        const Vec3 lean = abs(normal);
        if (lean.y >= std::max(lean.x, lean.z)) return {share.x, share.z};
        // The share is turned round on opposite sides, so that a texture is not mirrored on one of
        // them.
        if (lean.x > lean.z) return {normal.x > 0 ? share.z : 1 - share.z, share.y};
        return {normal.z < 0 ? share.x : 1 - share.x, share.y};
    }

    std::uint32_t indexOf(int corner, const Vertex& vertex) {
        for (const std::uint32_t known : made_[corner])
            if (mesh_.vertices[known].normal == vertex.normal && mesh_.vertices[known].color == vertex.color)
                return known;
        mesh_.vertices.push_back(vertex);
        return made_[corner].emplace_back(mesh_.vertices.size() - 1);
    }

    const Surface& surface_;
    const Finish& finish_;
    std::vector<Vec3> normals_;                     // by face
    std::vector<std::vector<Vec3>> around_;         // by point: the normals of its faces
    std::vector<std::vector<std::uint32_t>> made_;  // by point: its vertices
    Vec3 low_{1e9f}, high_{-1e9f};
    Mesh mesh_;
};

}  // namespace

void Surface::addFace(const std::vector<Vec3>& corners) {
    Face& face = faces.emplace_back();
    for (const Vec3& corner : corners) {
        // Each corner gets a new point, even where one exists, so faces added this way share
        // nothing and are not shaded as one curve.
        face.push_back(static_cast<int>(points.size()));
        points.push_back(corner);
    }
}

Vec3 Surface::areaOf(const Face& face) const {
    Vec3 area(0);
    // A fan from the first corner. Where a concave face folds back, the parts have opposite signs
    // and cancel. A unit square gives two parts of length 1, together 2.
    for (std::size_t i = 2; i < face.size(); ++i)
        area += cross(points[face[i - 1]] - points[face[0]], points[face[i]] - points[face[0]]);
    return area;
}

void Surface::flip() { std::ranges::for_each(faces, std::ranges::reverse); }

Mesh meshOf(const Surface& surface, const Finish& finish) { return Shader(surface, finish).build(); }

void append(Mesh& mesh, const Mesh& part, const Mat4& pose) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    // Under uneven scaling, normals moved like points would no longer stand upright on their
    // faces. The pose must have an inverse.
    const glm::mat3 forNormals = transpose(inverse(glm::mat3(pose)));
    for (Vertex vertex : part.vertices) {
        vertex.position = pose * Vec4(vertex.position, 1);
        vertex.normal = normalized(forNormals * vertex.normal);
        mesh.vertices.push_back(vertex);
    }
    const bool mirrored = determinant(pose) < 0;
    mesh.parts.resize(std::max(mesh.parts.size(), part.parts.size()));
    for (std::size_t slot = 0; slot < part.parts.size(); ++slot) {
        const auto& indices = part.parts[slot];
        // Reading the whole list backwards also reverses each triangle: 0 1 2 3 4 5 becomes 5 4 3
        // 2 1 0.
        for (std::size_t i = 0; i < indices.size(); ++i)
            mesh.parts[slot].push_back(first + indices[mirrored ? indices.size() - 1 - i : i]);
    }
}

}  // namespace vesk
