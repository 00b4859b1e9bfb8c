/*
 * Expands a node with a `carDesign` into arguments for the template it uses: meshes for near,
 * middling and far views and for shadows, plus the points where things are mounted.
 * `expandCarDesign` builds the shell once, copies it, and adds to the copies or simplifies them to
 * make the other forms. The order of those copies matters, since what is added later belongs to
 * one form alone. Last, the arguments are narrowed to those that the template declares.
 */
#include "content/cars/car_design.h"

#include "content/models/model.h"
#include "content/models/surface.h"

namespace vesk {
namespace {

constexpr float liveryRepeat = 2.5f;  // metres

Mesh partNamed(const char* name, const Data& with, Resources& resources) {
    return buildModel(Data::map({{"model", name}, {"with", with}}), resources);
}

/// Furnishes a closed body: the cab, the mirrors and the door handles.
void addFittings(Mesh& body, const CarDesign& car, Resources& resources) {
    // The callers give the right-hand place; the second copy is posed there first and then
    // reflected across x = 0.
    const auto addPair = [&](const Mesh& part, Vec3 position) {
        append(body, part, poseMatrix(position));
        append(body, part, mirrorX * poseMatrix(position));
    };
    const auto onFlank = [&](float z, float drop) {
        return Vec3{car.side.evaluate(z), car.top.evaluate(z) - drop, z};
    };
    addPair(partNamed("cars/mirror", {}, resources), onFlank(car.cabin.base.y - 0.3f, 0));
    // The first seam gets no handle, so `doors` of -0.9 and 0.1 give one pair, at z = 0.26.
    for (std::size_t i = 1; i < car.doors.size(); ++i)
        addPair(partNamed("cars/handle", {}, resources), onFlank(car.doors[i] + 0.16f, 0.16f));

    addPair(partNamed("cars/seat", Data::map({{"cloth", car.upholstery}}), resources), car.seat);
    const Vec3 cowl = onFlank(car.cabin.base.y, 0);
    const float edge = car.seat.z + 0.7f;
    const Data fit = Data::map({{"size", Vec3{2 * cowl.x - 0.3f, 1, cowl.z - edge}},
                                {"driver", Vec3{car.seat.x, 0, 0}},
                                {"cloth", car.upholstery}});
    append(body, partNamed("cars/dashboard", fit, resources), poseMatrix({0, cowl.y, edge}));
}

Data bodyAsset(Mesh body) {
    // Both flanks get the same picture, and v keeps falling from the sill up the flank and on
    // across the deck, without a jump at the shoulder: x 0.9, y 1 gives -0.04 and x 0, y 1 gives
    // -0.4. Texture coordinates that the parts brought are lost.
    for (Vertex& vertex : body.vertices)
        vertex.uv = Vec2(vertex.position.z, std::abs(vertex.position.x) - vertex.position.y) / liveryRepeat;
    return std::make_shared<Mesh>(std::move(body));
}

Data wheelAsset(const char* model, const CarDesign::Wheels& wheels, Resources& resources) {
    auto wheel = std::make_shared<Mesh>();
    // The model has its axle along y, hence the width in the middle of the scale; the turn lays
    // the axle along x.
    append(*wheel, partNamed(model, wheels.style, resources),
           poseMatrix({}, fromEuler({0, 0, -90}), {wheels.radius, wheels.width, wheels.radius}));
    return wheel;
}

/// Just outside the right-hand lamp at the front (1) or the rear (-1).
Vec3 lampOf(const Mesh& body, float end) {
    Bounds lamp;
    // The mesh's parts are indexed by slot, and a mesh with no lamps may have too few of them.
    if (body.parts.size() > carSlot::lamps)
        for (const std::uint32_t index : body.parts[carSlot::lamps])
            if (const Vec3 point = body.vertices[index].position; point.x > 0 && point.z * end > 0)
                lamp.include(point);
    // Front lamps from z = 1.8 to 2.0 give 1.9 + 0.1 + 0.04 = 2.04.
    return lamp.center() + axis::forward * end * (lamp.size().z / 2 + 0.04f);
}

Data boxBetween(Vec3 low, Vec3 high) {
    return Data::map({{"center", (low + high) / 2.f}, {"size", high - low}});
}

/// What follows from a closed body: its colliders and where things are mounted on it.
Data measuresOf(const CarDesign& car) {
    // The curve's points run from the rear to the front, and there must be some.
    const float tail = car.top.points.front().x, nose = car.top.points.back().x;
    const float width = car.side.evaluate(0), belt = car.top.evaluate(0), glass = width - 0.2f;
    const float eye = lerp(belt, car.cabin.height, 0.62f);
    return Data::map(
        {{"bodyBox", boxBetween({-width, car.bottom.evaluate(0) + 0.1f, tail}, {width, belt, nose})},
         {"cabinBox",
          boxBetween({-glass, belt, car.cabin.roof.x}, {glass, car.cabin.height, car.cabin.roof.y + 0.2f})},
         {"hitch", Vec3{0, car.bottom.evaluate(tail), tail - 0.15f}},
         {"driverEye", Vec3{car.seat.x, eye, car.seat.z - 0.02f}},
         {"passengerEye", Vec3{-car.seat.x, eye, car.seat.z - 0.02f}}});
}

/// Those of the arguments that a template has parameters for.
Data takenBy(const Data& frame, const Data& arguments, Resources& resources) {
    const Data parameters = resources.file("templates", frame)["params"];
    Data::Map taken = arguments.entries();
    std::erase_if(taken, [&](const Data::Entry& entry) { return !parameters.has(entry.key); });
    return Data::map(std::move(taken));
}

}  // namespace

Data expandCarDesign(const Data& node, const Expansion& expansion) {
    Resources& resources = expansion.resources;
    const auto car = read<CarDesign>(node["carDesign"], resources);
    // A car without a `top` curve is made of parts alone: its shell is empty, and the steps that
    // would evaluate the curves must be skipped.
    const bool closed = !car.top.points.empty();
    const auto addShapes = [&](Mesh& mesh, const Data& shapes) {
        if (shapes)
            append(mesh,
                   buildModel(
                       Data::map({{"shapes", shapes}, {"slot", int{carSlot::plastic}}, {"color", car.trim}}),
                       resources));
    };
    Mesh plain = buildCarShell(car);
    addShapes(plain, car.parts);
    // `near` is copied before the details go in, so `plain` stays the shell with its `parts`, from
    // which the middle body, its shadow and the lamps' places are taken.
    Mesh near = plain, far = closed ? buildCarOutline(car) : withSolidGlass(plain);
    addShapes(near, car.details);
    if (closed) addFittings(near, car, resources);
    // The sun's picture of a body some way off: its outline, with the wings and bumpers that stand out of it.
    Mesh farShadow = far;
    if (closed) addShapes(farShadow, car.parts);
    const CarDesign::Wheels& wheels = car.wheels;
    // This comes after `farShadow` was copied, so the fixed wheels are in `farBody` but not in
    // `farShadow`.
    addFixedWheels(far, wheels);

    const Data made = Data::map({{"body", bodyAsset(std::move(near))},
                                 {"plainBody", bodyAsset(withSolidGlass(plain))},
                                 {"farBody", bodyAsset(std::move(far))},
                                 {"shadow", bodyAsset(inOnePart(plain))},
                                 {"farShadow", bodyAsset(inOnePart(std::move(farShadow)))},
                                 {"wheel", wheelAsset(wheels.model.c_str(), wheels, resources)},
                                 {"farWheel", wheelAsset("cars/farWheel", wheels, resources)},
                                 {"tyreWidth", wheels.width},
                                 {"hubFL", wheels.hub(-1, 1)},
                                 {"hubFR", wheels.hub(1, 1)},
                                 {"hubRL", wheels.hub(-1, -1)},
                                 {"hubRR", wheels.hub(1, -1)},
                                 {"headLamp", lampOf(plain, 1)},
                                 {"tailLamp", lampOf(plain, -1)},
                                 {"wheelView", wheels.hub(-1, 0) + Vec3{-0.55f, 0.3f, -0.3f}},
                                 {"seat", car.seat}});
    const Data offered = closed ? made.overlaid(measuresOf(car)) : made;
    // The node's own `with` is laid over the rest and is not filtered by `takenBy`.
    return node.without("carDesign")
        .with("with", takenBy(node["use"], offered, resources).overlaid(node["with"]));
}

}  // namespace vesk
