/*
 * Turns recipes into meshes by recursion. build reads and checks one entry, has bodyOf make its
 * body, then places the copies. For a model or a group, bodyOf calls build again, so that each
 * level is placed within the one that holds it. Finishes travel down, each entry overriding what
 * it sets, while finished meshes travel up. One Growth is shared by the whole tree and is told of
 * the corners before they are copied.
 */
#include "content/models/model.h"

#include "content/models/shapes.h"
#include "engine/core/codec.h"
#include "engine/scene/parameters.h"

namespace vesk {
namespace {

constexpr int deepestNesting = 16;
constexpr int mostSlots = 8;
constexpr int mostSides = 256;  // four times the roundest shape in the game
constexpr float smoothCrease = 65;

/// Copies of a shape, each a step further on than the last.
struct Repeat {
    int count = 1;
    Vec3 step{0};
    Vec3 turn{0};  ///< degrees, about the origin of what holds the shape
    float scale = 1;
    RECORD(Repeat, FIELDS(count, step, turn, scale))
};

/// One entry of a model, as it is written. Exactly one of the first group says what it is.
struct Shape {
    std::optional<Vec3> box, sphere;
    std::optional<Vec2> cylinder, cone, torus;
    std::vector<Vec2> lathe, extrude;
    std::vector<Vec3> tube, face;
    std::vector<shapes::Ring> loft;
    Data model, shapes;

    float bevel = 0, depth = 0.1f, radius = 0.05f, roughness = 0;
    std::optional<float> endRadius;
    Vec2 taper{1};
    int sides = 8, ringSides = 6, detail = 1;
    bool open = false, twoSided = false, mirror = false;
    Data with;

    Vec3 position{0}, scale{1};
    Quat rotation{1, 0, 0, 0};
    Repeat repeat;

    std::optional<Color> color, topColor;
    std::optional<int> slot, seed;
    std::optional<float> mottle, crease;
    std::optional<bool> smooth;

    RECORD(Shape, FIELDS(box, sphere, cylinder, cone, torus, lathe, extrude, tube, face, loft, model, shapes, bevel,
                         depth, radius, roughness, endRadius, taper, sides, ringSides, detail, open, twoSided,
                         mirror, with, position, scale, rotation, repeat, color, topColor, slot, seed, mottle,
                         crease, smooth))

    Finish finishOver(Finish outer) const {
        // A shorthand for the crease, written into the outer finish so that a crease given
        // outright still wins below. With smooth true and crease 30, the result is 30.
        if (smooth) outer.crease = *smooth ? smoothCrease : 0;
        // A color without a topColor clears the inherited topColor, or a plain part would still
        // fade towards its holder's. With neither set, both are inherited.
        return {color.value_or(outer.color),   slot.value_or(outer.slot),
                crease.value_or(outer.crease), color || topColor ? topColor : outer.topColor,
                mottle.value_or(outer.mottle), seed.value_or(outer.seed)};
    }
};

void check(const Shape& shape, const Data& data) {
    if (shape.sides < 3 || shape.ringSides < 3) data.fail("a round shape needs at least 3 sides");
    if (shape.sides > mostSides || shape.ringSides > mostSides)
        data.fail(fmt::format("a round shape has at most {} sides", mostSides));
    if (shape.detail > 4) data.fail("a sphere's detail is at most 4");
    if (shape.slot && (shape.slot < 0 || shape.slot >= mostSlots)) data.fail("there is no such material slot");
    // A pose with no extent on one axis has no inverse, and append needs one to turn the normals.
    if (shape.scale.x * shape.scale.y * shape.scale.z == 0) data.fail("a shape cannot be scaled to nothing");
    for (const shapes::Ring& ring : shape.loft)
        if (ring.size() < 3 || ring.size() != shape.loft[0].size())
            data.fail("a loft's rings need the same number of points, at least 3");
}

// The first kind that is set wins, in the order of these tests. Lists count only when long enough,
// so an extrude of two points falls through to the failure at the end.
Surface surfaceOf(const Shape& shape, const Data& data) {
    if (shape.box) return shapes::box(*shape.box, shape.bevel, shape.taper);
    if (const auto size = shape.cylinder)
        return shapes::cylinder(size->x, shape.endRadius.value_or(size->x), size->y, shape.sides, shape.bevel);
    if (shape.cone) return shapes::cylinder(shape.cone->x, 0, shape.cone->y, shape.sides);
    if (shape.torus) return shapes::torus(shape.torus->x, shape.torus->y, shape.sides, shape.ringSides);
    if (shape.lathe.size() >= 2) return shapes::lathe(shape.lathe, shape.sides);
    if (shape.extrude.size() >= 3) return shapes::extrusion(shape.extrude, shape.depth, shape.bevel);
    if (shape.loft.size() >= 2) return shapes::loft(shape.loft, !shape.open);
    if (shape.tube.size() >= 2)
        return shapes::tube(shape.tube, shape.radius, shape.endRadius.value_or(shape.radius), shape.sides);
    Surface surface;
    if (shape.sphere) {
        surface = shapes::sphere(shape.detail);
        for (Vec3& point : surface.points) point *= *shape.sphere;
    } else if (shape.face.size() >= 3) {
        surface.addFace(shape.face);
    } else {
        data.fail("expected a shape, with enough points");
    }
    return surface;
}

Mesh build(const Data& data, Resources& resources, const Finish& outer, int depth, Growth& growth);

/// The shape as it is before it is placed.
Mesh bodyOf(const Shape& shape, const Data& data, Resources& resources, const Finish& finish, int depth,
            Growth& growth) {
    // The finish is handed on, so a model used here takes this entry's colours wherever it sets
    // none of its own.
    if (shape.model)
        return build(withArguments(resources.file("models", shape.model), shape.with), resources, finish,
                     depth, growth);
    if (shape.shapes) {
        Mesh group;
        for (const Data& entry : shape.shapes.items())
            forEachCopy(entry, growth, [&](const Data& copy) {
                append(group, build(copy, resources, finish, depth, growth));
            });
        return group;
    }
    Surface surface = surfaceOf(shape, data);
    // Comes before the mesh is made, so that normals follow the moved points and both sides of a
    // two-sided shape match.
    shapes::roughen(surface, shape.roughness, finish.seed);
    Mesh mesh = meshOf(surface, finish);
    if (shape.twoSided) {
        // The back gets vertices of its own, because its normals point the other way.
        surface.flip();
        append(mesh, meshOf(surface, finish));
    }
    return mesh;
}

Mesh build(const Data& data, Resources& resources, const Finish& outer, int depth, Growth& growth) {
    // The recipe itself is at depth 0, so depths up to 16 pass. Groups count as well as models,
    // since both come back through here.
    if (depth > deepestNesting) data.fail("a model uses itself");
    const auto shape = read<Shape>(data, resources);
    check(shape, data);
    const Mesh body = bodyOf(shape, data, resources, shape.finishOver(outer), depth + 1, growth);
    // Every copy holds all of the body's corners, so that repeats within repeats multiply.
    const auto copies = static_cast<std::size_t>(std::max(shape.repeat.count, 0)) * (shape.mirror ? 2 : 1);
    // Counted before any copy is made. A body of 24 corners repeated 10 times adds 240; if a group
    // holding that is itself repeated 10 times, it adds 2400 more.
    growth.add(copies * body.vertices.size(), data.place());
    Mesh placed;
    for (int copy = 0; copy < shape.repeat.count; ++copy) {
        const auto steps = static_cast<float>(copy);
        // Scale goes by powers while step and turn go by multiples. At 0.5, three copies are 1,
        // 0.5 and 0.25 times the shape's scale.
        const Vec3 scale = shape.scale * std::pow(shape.repeat.scale, steps);
        // The repeat applies after the shape's own pose, so a turn carries a shape that stands off
        // the origin round it in an arc, rather than spinning it on the spot.
        const Mat4 pose = poseMatrix(shape.repeat.step * steps, fromEuler(shape.repeat.turn * steps)) *
                          poseMatrix(shape.position, shape.rotation, scale);
        append(placed, body, pose);
        // Mirrored last, across the holder's x = 0, so the twin of a whole row lies on the other
        // side. append puts the winding right.
        if (shape.mirror) append(placed, body, mirrorX * pose);
    }
    return placed;
}

}  // namespace

Mesh buildModel(const Data& recipe, Resources& resources) {
    Growth growth;
    return build(withArguments(recipe, {}), resources, {}, 0, growth);
}

void defineModels(Resources& resources) {
    resources.define<Mesh>("models", [](const Data& recipe, Resources& from) {
        return std::make_shared<Mesh>(buildModel(recipe, from));
    });
}

}  // namespace vesk
