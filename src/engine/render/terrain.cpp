#include "engine/render/terrain.h"

namespace vesk {

Vec2 Terrain::placeOf(Vec3 point) const {
    const Vec3 local = point - node().position();
    return {local.x, local.z};
}

bool Terrain::covers(Vec3 point) const { return data && Box2{{}, data->size}.contains(placeOf(point)); }

void Terrain::submit(DrawList&) {}

}  // namespace vesk
