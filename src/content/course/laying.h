#pragma once

#include "content/course/plan.h"
#include "content/landscape/noise.h"

namespace vesk {

/// Draws the plan's route and gives it heights, widths, banking, grounds and side paths to the stars.
LaidTrack layTrack(const CoursePlan& plan, const Noise& noise);

/// The stretch that holds at a distance along the track.
const Stretch& stretchAt(const CoursePlan& plan, const LaidTrack& track, float along);

}  // namespace vesk
