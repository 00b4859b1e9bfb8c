/*
 * Builds a track's racing line from its waypoint nodes and answers where a car at a given distance
 * along it should be and which way it should face. Creation copies the node positions and sums the
 * legs between them into a running table, which later queries search without looking at the nodes
 * again. After waypoints move or change, the cache has to be rebuilt before queries follow them.
 */
#include "game/racingkit/race/circuit.h"

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace vesk::NOVK {

void WaypointCircuit::onCreate() {
    if (Waypoints().empty()) AddWaypointsFromChildren();
    CachePositionsAndDistances();
    if (Length == 0)
        log().warning("{}: a racing line needs two nodes; racers will go straight on", node().path());
}

void WaypointCircuit::AddWaypointsFromChildren() {
    waypointList.items.assign(node().children().begin(), node().children().end());
    std::ranges::stable_sort(waypointList.items, [](const Ref<Node>& a, const Ref<Node>& b) {
        return numberAwareLess(a->name(), b->name());
    });
}

void WaypointCircuit::CachePositionsAndDistances() {
    points_.clear();
    // Empty references are skipped, so indices into points_ and distances can differ from those in
    // the waypoint list.
    for (const Ref<Node>& waypoint : Waypoints())
        if (waypoint) points_.push_back(waypoint->position());
    distances = {0};
    // A closed line gets one more leg, from the last node back to the first.
    for (int leg = 0; leg < std::ssize(points_) - (closed ? 0 : 1); ++leg)
        distances.push_back(distances.back() + distance(point(leg), point(leg + 1)));
    Length = distances.back();
}

Vec3 WaypointCircuit::point(int index) const {
    const int count = static_cast<int>(points_.size());
    // The modulo needs at least one point. With four points on a closed line, index -1 becomes 3;
    // on an open line it becomes 0.
    return points_[closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
}

Vec3 WaypointCircuit::GetRoutePosition(float dist) const {
    if (Length == 0) return node().position();
    dist = std::clamp(closed ? repeat(dist, Length) : dist, 0.f, Length);
    // Leaving out the first and last entries keeps the result a valid leg end. With distances 0,
    // 10, 20, 30, 40, a dist of 25 gives index 3, halfway between points 2 and 3.
    const auto legEnd = std::lower_bound(distances.begin() + 1, distances.end() - 1, dist);
    const int to = static_cast<int>(legEnd - distances.begin());
    return catmullRom(point(to - 2), point(to - 1), point(to), point(to + 1),
                      inverseLerp(distances[to - 1], distances[to], dist));
}

RoutePoint WaypointCircuit::GetRoutePoint(float dist) const {
    constexpr float step = 0.1f;
    // Stopping one step short of an open line's end leaves room for the sample ahead that gives
    // the direction.
    if (!closed) dist = std::max(std::min(dist, Length - step), 0.f);
    const Vec3 position = GetRoutePosition(dist);
    return {position, normalized(GetRoutePosition(dist + step) - position)};
}

std::vector<Ref<Node>> nodesBelow(const Ref<Node>& container) {
    std::vector<Ref<Node>> nodes;
    if (!container) return nodes;
    for (Node* child : container->children()) child->visit([&](Node& each) { nodes.emplace_back(each); });
    return nodes;
}

}  // namespace vesk::NOVK
