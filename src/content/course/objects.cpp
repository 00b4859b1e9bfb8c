/*
 * Turns the plan and the laid track into scene nodes: the route as data, the features, the road
 * volume, the level's own node and the rows of points along the course. Poses come from distances
 * on the track; features and the driven route take their heights from the relief, lines and the
 * road volume from the laid route. Features, lines and volume are placed without the plan's
 * origin, which only the route data has added to it.
 */
#include "content/course/objects.h"

namespace vesk {
namespace {

Data featureNode(const Feature& feature, const LaidTrack& track, const Relief& relief) {
    const Station& station = feature.station;
    const float along = track.along(station);
    const Vec2 place = track.place(station);
    // Over a dip it stands where the ground was, as a bridge or the water of a ford must.
    const float ground =
        relief.height(place) + (feature.site ? feature.site->depthAt(feature.site->center) : 0);
    Data node = feature.node.with("position", atHeight(place, ground + station.lift))
                    .with("rotation", Vec3{0, track.route.heading(along) + station.turn, 0});
    // Half the track's width here lets the template fit across it. readFeature sets spansTrack
    // only where the recipe gives no trackEdge itself.
    if (feature.spansTrack)
        node = node.with("with", node["with"].with("trackEdge", track.route.at(along).width / 2));
    return node;
}

void addFeatures(Data::List& nodes, const CoursePlan& plan, const LaidTrack& track, const Relief& relief) {
    // Members of a group are gathered here and added after the loose features, as one node for
    // each group, in the order of the names.
    std::map<std::string, Data::List> groups;
    for (const Feature& feature : plan.features)
        if (feature.node)
            (feature.group.empty() ? nodes : groups[feature.group])
                .push_back(featureNode(feature, track, relief));
    for (auto& [name, members] : groups)
        nodes.push_back(Data::map({{"name", name}, {"children", Data::list(std::move(members))}}));
}

/// The line's template and its points. Beside it, they outlive a camera rig that is destroyed.
void addLine(Data::List& nodes, const std::string& name, const Line& line, const LaidTrack& track) {
    const float from = track.start - line.lead,
                length = track.route.closed ? track.route.length() : track.finish + line.beyond - from;
    // The spacing gives way to a whole number of legs: 250 metres at 40 make 6 legs of 41.7. An
    // open track gets a seventh point at its end, which on a loop would fall on the first.
    const int legs = std::max(1, roundToInt(length / line.spacing));
    Data::List names, points;
    for (int i = 0; i < legs + (track.route.closed ? 0 : 1); ++i) {
        const float along = from + length * static_cast<float>(i) / static_cast<float>(legs);
        names.emplace_back(fmt::format("{}{}", name, i + 1));
        points.push_back(Data::map({{"name", names.back()},
                                    {"position", track.route.beside(along, line.side) + axis::up * line.lift},
                                    {"rotation", Vec3{0, track.route.heading(along), 0}}}));
    }
    const Data rig =
        Data::map({{"use", line.use}, {"with", Data::map({{"nodes", Data::list(std::move(names))}})}});
    if (line.inside)
        return nodes.push_back(rig.with("name", name).with("children", Data::list(std::move(points))));
    // The rig starts in the pose of the first point, which must be read before the points are
    // moved into their own node.
    nodes.push_back(
        rig.with("position", points.front()["position"]).with("rotation", points.front()["rotation"]));
    nodes.push_back(Data::map({{"name", name + "Points"}, {"children", Data::list(std::move(points))}}));
}

/// Overlapping balls on one node, so that a car on the road is always inside at least one.
Data roadNode(const CoursePlan& plan, const LaidTrack& track) {
    Data::Map node{{"use", plan.road}};
    for (float along = 0; along < track.route.length();) {
        const float detour = track.section(along).detour;
        // A side path shifts the ball half way over and widens it to hold both: a width of 8 and a
        // detour of 10 give a radius of 9 centred 5 metres to the side, so from -4 to 14.
        const float radius = (track.route.at(along).width + std::abs(detour)) / 2 +
                             std::max(plan.roadVolume.value_or(0.f), 0.f);
        // The size of the map grows with each entry, which keeps the colliders' keys apart.
        node.push_back(
            {fmt::format("SphereCollider#{}", node.size()),
             Data::map({{"isTrigger", true},
                        {"center", track.route.beside(along, detour / 2) + axis::up * (radius / 3)},
                        {"radius", radius * 1.1f}})});
        // With a width of 8 and a roadVolume of 1 the step is 5 and the ball 5.5. Half way between
        // two centres, the track's edge is about 5.0 metres from both, so still inside.
        along += radius;
    }
    return Data::map(std::move(node));
}

/// The route as a car finds it, down in fords and hollows.
Asset<Route> drivenRoute(const LaidTrack& track, const Relief& relief, Vec3 origin) {
    auto route = std::make_shared<Route>(track.route);
    for (Route::Point& point : route->points) {
        const Vec2 place = onMap(point.position);
        const auto spans = [&](const Site& site) { return site.bridged && site.depthAt(place) != 0; };
        // Across a bridged site the laid height stays, so the route runs over the bridge and not
        // down into the dip.
        if (std::ranges::none_of(track.sites, spans)) point.position.y = relief.height(place);
        // Added last, since the relief is looked up by places without the origin.
        point.position += origin;
    }
    return route;
}

}  // namespace

Data::List courseNodes(const CoursePlan& plan, const LaidTrack& track, const Relief& relief) {
    const Data course = Data::map({{"route", drivenRoute(track, relief, plan.origin)},
                                   {"start", track.start},
                                   {"finish", track.finish}});
    Data::List nodes{Data::map({{"name", "Course"}, {"Course", course}})};
    addFeatures(nodes, plan, track, relief);
    if (plan.roadVolume) nodes.push_back(roadNode(plan, track));
    // A bare course still gets its features and, where asked for, a road volume.
    if (plan.bare) return nodes;
    nodes.push_back(plan.components.with("use", plan.level));
    for (const auto& [name, line] : plan.lines)
        if (line.use) addLine(nodes, name, line, track);
    return nodes;
}

}  // namespace vesk
