#pragma once

#include "content/course/plan.h"
#include "content/landscape/relief.h"

namespace vesk {

/// The nodes of a course: its features, and unless it is bare the level's own node, its lines and road volume.
Data::List courseNodes(const CoursePlan& plan, const LaidTrack& track, const Relief& relief);

}  // namespace vesk
