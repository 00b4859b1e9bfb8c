#pragma once

#include "engine/core/codec.h"
#include "engine/render/mesh.h"
#include "engine/scene/template.h"

namespace vesk {

/// What sets one car's look apart. Metres, from the ground below the middle of the car.
struct CarDesign {
    struct Wheels {
        float radius = 0.4f, width = 0.28f;
        float track = 0.8f, axle = 1.3f;  ///< the front right hub's x and z
        float gap = 0.1f;                 ///< between tyre and arch
        float flare = 0.05f;              ///< how far the arches stand out
        std::string model = "cars/wheel";
        Data style;  ///< parameters of the wheel's model
        RECORD(Wheels, FIELDS(radius, width, track, axle, gap, flare, model, style))

        Vec3 hub(float right, float front) const { return {right * track, radius, front * axle}; }
    };
    struct Cabin {
        Vec2 base, roof;  ///< z of the rear and front ends
        float height = 1.6f, inset = 0.14f;
        std::vector<Vec3> pillars;  ///< painted: z at the base, z at the roof, width
        std::vector<Vec3> posts;    ///< the same in black
        std::optional<Color> roofColor;
        RECORD(Cabin, FIELDS(base, roof, height, inset, pillars, posts, roofColor))
    };

    Wheels wheels;
    Curve top, bottom, side;  ///< the body's heights and half width, along z; none for a car of parts alone
    Cabin cabin;
    Vec2 bed;                  ///< z of the ends of an open load bed
    std::vector<float> doors;  ///< z of the seams
    float cladding = 0.14f;    ///< height of the unpainted band along the sills
    Color trim = Color::hex(0x2F3238), upholstery = Color::hex(0x70747E);
    Vec3 seat;            ///< the driver's hips
    Data parts, details;  ///< shapes; the details are left out far away

    RECORD(CarDesign, FIELDS(wheels, top, bottom, side, cabin, bed, doors, cladding, trim, upholstery, seat,
                             parts, details))
};

/// The material slots of a car's body, as `templates/cars/looks/frame` lists them.
namespace carSlot {
enum { paint, plastic, chrome, lamps, sideGlass, windscreen, rearGlass };
}

/// The lofted body with its arches, glass, pillars and roof.
Mesh buildCarShell(const CarDesign& design);

/// The same in a hundred triangles, with neither arches nor pillars.
Mesh buildCarOutline(const CarDesign& design);
void addFixedWheels(Mesh& body, const CarDesign::Wheels& wheels);
/// With dark windows that hide the cab, and only the slots of paint and plastic.
Mesh withSolidGlass(Mesh body);
Mesh inOnePart(Mesh mesh);

/// The recipe `carDesign`: hands the meshes and mounting points to the template that the node uses.
Data expandCarDesign(const Data& node, const Expansion& expansion);

}  // namespace vesk
