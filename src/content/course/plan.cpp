/*
 * Reads a recipe into a CoursePlan by taking it apart. Course settings, mode and recipe are laid
 * over one another, the later winning, and then step by step known keys are taken out of the rest:
 * the plan's fields, the landscape with its features, stars and objects, and the keys of any node.
 * What remains goes to the level's node. The lines of features are split in the same way into
 * station, template arguments, site and node.
 */
#include "content/course/plan.h"

#include "engine/scene/parameters.h"

namespace vesk {
namespace {

// In metres: the least between neighbouring corners, and the most from the first corner to
// another.
constexpr float shortestLeg = 5, widestMap = 3000;
constexpr std::array nodeKeys{"name", "tag", "layer", "active", "position", "children", "preload", "edit"};

/// Takes the entries whose keys pass a test out of a map.
Data takeOut(Data& from, const auto& wanted) {
    // Both halves keep the place of the whole, so that errors found later can still refer to it.
    Data::Map taken, left;
    for (const Data::Entry& entry : from.entries()) (wanted(entry.key) ? taken : left).push_back(entry);
    from = Data::map(std::move(left)).placedAt(from.place());
    return Data::map(std::move(taken)).placedAt(from.place());
}

// Reads only the fields that T has, and leaves the other keys in `from` for the next reader.
template <Record T>
T takeRecord(Data& from, Resources& resources) {
    return read<T>(takeOut(from, [](const std::string& key) { return findField(Codec<T>::fields(), key); }),
                   resources);
}

Feature readFeature(Data line, Resources& resources) {
    // The station takes its keys first, so a `side` or `turn` on the line is the station's even if
    // the template has a parameter of that name; such a parameter must be given in `with`.
    Feature feature{takeRecord<Station>(line, resources)};
    if (feature.station.at < 0 || feature.station.at > 1) line.fail("'at' runs from 0 to 1");
    Data site = line["site"];
    if (line.has("use")) {
        const Data file = resources.file("templates", line["use"]);
        // Other keys that name parameters of the template move into `with`, where entries written
        // there directly win. With a parameter `height`, {use, at, height: 6} becomes {use, with:
        // {height: 6}} and a station.
        const Data arguments = takeOut(line, [&](const std::string& key) { return file["params"].has(key); });
        line = line.with("with", line.has("with") ? arguments.overlaid(line["with"]) : arguments);
        feature.spansTrack = file["params"].has("trackEdge") && !line["with"].has("trackEdge");
        // The template may bring a site, worked out with these arguments; entries of the line's
        // own site overrule it.
        if (const Data own = withArguments(file, line["with"])["site"])
            site = site ? own.overlaid(site) : own;
    }
    if (site) feature.site = read<Site>(site, resources);
    if (line.has("group")) feature.group = line["group"].text();
    line = line.without("site").without("group");
    if (!line.entries().empty()) feature.node = line;
    return feature;
}

void readFeatures(CoursePlan& plan, const Data& lists, Resources& resources) {
    Growth growth;
    const auto addAll = [&](const Data& line) {
        forEachCopy(line, growth,
                    [&](const Data& copy) { plan.features.push_back(readFeature(copy, resources)); });
    };
    std::ranges::for_each(lists["features"].items(), addAll);
    for (const Data& star : lists["stars"].items()) {
        const Data base =
            Data::map({{"use", plan.star}, {"name", fmt::format("Star{}", plan.stars.size() + 1)}});
        // A star may be a plain value: 0.4 stands for {at: 0.4}, and as the first it is named
        // Star1. The name comes from the count, so each star must be stored before the next is
        // read.
        const Data line = base.overlaid(star.isMap() ? star : Data::map({{"at", star}}));
        plan.features.push_back(readFeature(line.placedAt(star.place()), resources));
        plan.stars.push_back(plan.features.back().station);
    }
    if (plan.bare) return;
    for (const auto& [name, line] : lists["objects"].entries())
        if (line) addAll(line);
}

void check(const CoursePlan& plan, const Data& recipe) {
    if (plan.route.size() < (plan.loop ? 3 : 2)) recipe.fail("a route needs two corners, and a loop three");
    for (std::size_t i = 1; i < plan.route.size(); ++i) {
        if (distance(plan.route[i - 1], plan.route[i]) < shortestLeg)
            recipe["route"].items()[i].fail("this corner is too close to the one before");
        if (distance(plan.route[0], plan.route[i]) > widestMap) recipe["route"].fail("the route is too long");
    }
    if (plan.cell < 0.5f) recipe.fail("'cell' must be 0.5 or more");
    for (const auto& [name, line] : plan.lines)
        if (line.spacing < 1) recipe.fail("a line's spacing must be 1 or more");
    float from = 0;
    // The ends must climb strictly, so that each stretch has a length above 0 of which layTrack
    // can take shares. A width left out counts as 2 here and passes.
    for (const Stretch& stretch : plan.stretches) {
        if (stretch.to <= from || stretch.to > 1)
            recipe["stretches"].fail("each stretch must end after the one before, and by 1");
        if (stretch.width.value_or(2) < 2 || stretch.bumpLength < 2)
            recipe["stretches"].fail("'width' and 'bumpLength' must be 2 or more");
        from = stretch.to;
    }
}

}  // namespace

CoursePlan readPlan(const Data& recipe, Resources& resources) {
    Data rest = resources.file("settings", "course");
    if (recipe["mode"]) rest = rest.overlaid(withBase(recipe["mode"], "modes", resources));
    rest = rest.overlaid(recipe).without("mode").placedAt(recipe.place());
    CoursePlan plan = takeRecord<CoursePlan>(rest, resources);
    check(plan, recipe);
    // A default stretch carries the course on to the finish: ends at 0.3 and 0.6 gain a third at
    // 1. stretchAt relies on the list not being empty.
    if (plan.stretches.empty() || plan.stretches.back().to < 1) plan.stretches.emplace_back();

    const Data own = takeOut(rest, [](const std::string& key) {
        return key == "landscape" || key == "features" || key == "stars" || key == "objects";
    });
    plan.landscape = read<Landscape>(withBase(own["landscape"], "landscapes", resources), resources);
    readFeatures(plan, own, resources);
    plan.root = takeOut(rest, [](const std::string& key) { return std::ranges::count(nodeKeys, key) > 0; });
    if (plan.root.has("position")) plan.origin = read<Vec3>(plan.root["position"], resources);
    // A bare course has no level node to take leftover keys, so they are errors.
    if (plan.bare && !rest.entries().empty())
        rest.entries()[0].value.fail("unknown key '" + rest.entries()[0].key + "'");
    plan.components = rest;
    return plan;
}

}  // namespace vesk
