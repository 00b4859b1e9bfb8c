#pragma once

#include "engine/core/resources.h"
#include "engine/core/route.h"
#include "engine/scene/component.h"

namespace vesk {

/// The way through a level, in world space, for whoever drives it or measures progress on it.
class Course final : public Component {
public:
    Asset<Route> route;
    float start = 0, finish = 0;  ///< distances along the route, which runs on a little beyond both

    COMPONENT(Course, FIELDS(route, start, finish))
};

}  // namespace vesk
