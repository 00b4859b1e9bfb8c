#pragma once

#include "engine/scene/node.h"

namespace vesk::NOVK {

struct RoutePoint {
    Vec3 position;
    Vec3 direction;  ///< of unit length, or zero where the line has none
};

/// The racing line: a smooth curve through its nodes, as they stand at its creation.
class WaypointCircuit final : public Component {
public:
    struct WaypointList {
        std::vector<Ref<Node>> items;  ///< with none, the children in the order of their names
        RECORD(WaypointList, FIELDS(items))
    };

    WaypointList waypointList;
    bool closed = true;            ///< otherwise it stops at its last node, as a career level's does
    std::vector<float> distances;  ///< m to each node, and last to the line's end
    float Length = 0;              ///< of a lap; 0 where there are too few nodes for a line

    /// Any distance will do: a closed line goes round again, and an open one stays at its end.
    RoutePoint GetRoutePoint(float dist) const;
    Vec3 GetRoutePosition(float dist) const;
    const std::vector<Ref<Node>>& Waypoints() const { return waypointList.items; }

    void AddWaypointsFromChildren();
    void CachePositionsAndDistances();

    COMPONENT(WaypointCircuit, FIELDS(waypointList, closed, Length))

private:
    void onCreate() override;
    Vec3 point(int index) const;

    std::vector<Vec3> points_;
};

/// All the nodes below a container, in the tree's order; none without a container.
std::vector<Ref<Node>> nodesBelow(const Ref<Node>& container);

}  // namespace vesk::NOVK
