// The forms that a car takes further off, and for its shadow.
#include "content/cars/car_design.h"
#include "content/models/shapes.h"

namespace vesk {
namespace {

constexpr Color tintedGlass = Color::hex(0x2B3A47), rubber = Color::hex(0x2A2B2F);

Surface bodyOf(const CarDesign& car) {
    const float tail = car.top.points.front().x, nose = car.top.points.back().x;
    std::vector<shapes::Ring> rings;
    // The five sections go from tail to nose; one stands at the cabin's front so that the deck has
    // its true height there.
    for (const float z : {tail, tail + 0.25f, car.cabin.base.y, nose - 0.35f, nose}) {
        const float x = car.side.evaluate(z), top = car.top.evaluate(z), low = car.bottom.evaluate(z) + 0.1f;
        rings.push_back({{x, low, z},
                         {x, top - 0.1f, z},
                         {x - 0.13f, top, z},
                         {0.13f - x, top, z},
                         {-x, top - 0.1f, z},
                         {-x, low, z}});
    }
    return shapes::loft(rings);
}

shapes::Ring level(float halfWidth, float height, Vec2 span) {
    return {{halfWidth, height, span.x},
            {halfWidth, height, span.y},
            {-halfWidth, height, span.y},
            {-halfWidth, height, span.x}};
}

}  // namespace

Mesh buildCarOutline(const CarDesign& car) {
    const CarDesign::Cabin& cabin = car.cabin;
    // The windows stand 0.13 m inside the flank, as in the full shell, so the two forms match: a
    // half width of 0.9 and an inset of 0.14 give 0.77 at the belt and 0.63 at the eaves.
    const float belt = car.side.evaluate(0) - 0.13f, eaves = belt - cabin.inset;
    const auto sill = level(belt, car.top.evaluate(cabin.base.y) - 0.05f, cabin.base);
    const auto brow = level(eaves, cabin.height - 0.1f, cabin.roof);
    const Finish roof{cabin.roofColor.value_or(Color{}), cabin.roofColor ? carSlot::plastic : carSlot::paint};
    Mesh mesh = meshOf(bodyOf(car), {{}, carSlot::paint, 38});
    append(mesh, meshOf(shapes::loft({sill, brow}, false), {tintedGlass, carSlot::plastic}));
    append(mesh, meshOf(shapes::loft({brow, level(eaves - 0.06f, cabin.height, cabin.roof)}), roof));
    return mesh;
}

void addFixedWheels(Mesh& body, const CarDesign::Wheels& wheels) {
    const float radius = wheels.radius * 1.04f;
    const Mesh wheel =
        meshOf(shapes::cylinder(radius, radius, wheels.width, 7), {rubber, carSlot::plastic, 65});
    // Counts rear left, rear right, front left, front right.
    for (int i = 0; i < 4; ++i)
        append(body, wheel, poseMatrix(wheels.hub(i % 2 ? 1 : -1, i / 2 ? 1 : -1), fromEuler({0, 0, 90})));
}

Mesh withSolidGlass(Mesh body) {
    // Makes room for each slot first, so that a body with fewer parts can be indexed; the
    // reference to `plastic` must be taken after this, as growing the list can move the parts.
    body.parts.resize(carSlot::rearGlass + 1);
    auto& plastic = body.parts[carSlot::plastic];
    for (int slot = carSlot::chrome; slot <= carSlot::rearGlass; ++slot) {
        for (const std::uint32_t index : body.parts[slot]) {
            // Chrome and lamps keep their colours; only the slots from `sideGlass` on are
            // darkened.
            if (slot >= carSlot::sideGlass) body.vertices[index].color = tintedGlass;
            plastic.push_back(index);
        }
    }
    body.parts.resize(carSlot::plastic + 1);
    return body;
}

Mesh inOnePart(Mesh mesh) {
    // Only indices are gathered, so the vertices stay as they were; a mesh without parts ends with
    // one empty part.
    for (std::size_t i = 1; i < mesh.parts.size(); ++i)
        std::ranges::copy(mesh.parts[i], std::back_inserter(mesh.parts[0]));
    mesh.parts.resize(1);
    return mesh;
}

}  // namespace vesk
