#pragma once

#include "content/course/plan.h"
#include "content/landscape/planting.h"

namespace vesk {

/// What shows the way: posts along both edges, arrow boards on the outside of tight bends, and fences.
std::vector<Stand> markTrack(const CoursePlan& plan, const LaidTrack& track, const Land& land,
                             Resources& resources);

}  // namespace vesk
