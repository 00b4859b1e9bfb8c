/*
 * Builds a closed car's body from its curves of height and width. `section` cuts the body at one z
 * into eleven points in the order of `Point`, `stations` picks the cuts, and `addBody` joins
 * neighbouring cuts with faces that it sorts by finish. Flares, seams, glass and pillars are then
 * laid over that right half, which `build` mirrors before it adds the roof and its lining, both
 * already full width. `section` and `Point` must change together, since points are found by index.
 */
#include "content/cars/car_design.h"
#include "content/models/shapes.h"

namespace vesk {
namespace {

using shapes::Ring;

constexpr float crease = 38;      // degrees
// Shared by the ledge of the body and the foot of the windows, which must meet; `buildCarOutline`
// repeats the 0.13.
constexpr float glassLine = 0.13f;  // how far inside the flank the windows stand
constexpr float wallThickness = 0.02f;
constexpr Color underside = Color::hex(0x121316);

/// The points of half a cross-section, from the keel out and up to the middle of the deck.
enum Point { keel, wellFoot, wellTop, sill, hem, waist, shoulder, ledge, lining, deck, spine };

/// Builds the right half, which is then mirrored.
class ShellBuilder {
public:
    explicit ShellBuilder(const CarDesign& design) : car_(design), cabin_(design.cabin) {}

    Mesh build() {
        addBody();
        for (const float axle : {-car_.wheels.axle, car_.wheels.axle}) addFlare(axle);
        for (const float z : car_.doors) addSeam(z);
        addGlass();
        addPillars();
        // Whatever is to be mirrored must be in `half_` by now; full-width pieces come after, or
        // they would be doubled.
        Mesh whole = half_;
        append(whole, half_, mirrorX);
        append(whole, meshOf(roof(), cabin_.roofColor ? plastic(*cabin_.roofColor) : paint()));
        append(whole, meshOf(headlining(), plastic(car_.upholstery)));
        return whole;
    }

private:
    static Finish paint() { return {{}, carSlot::paint, crease}; }
    static Finish plastic(Color color) { return {color, carSlot::plastic, crease}; }
    void add(const Surface& surface, const Finish& finish) { append(half_, meshOf(surface, finish)); }
    void addFace(const Ring& corners, const Finish& finish) {
        Surface surface;
        surface.addFace(corners);
        add(surface, finish);
    }

    /// The outline of a wheel arch, as heights along z.
    Curve arch(float axle) const {
        // With the default wheels the reach is 0.5: the arch meets the body's bottom 0.52 either
        // side of the axle and stands at 0.88 from 18 degrees before the top to 18 after. The
        // points run up in z, and `section` takes the first and last as the opening's ends.
        const float reach = car_.wheels.radius + car_.wheels.gap;
        Curve outline{{{axle - reach * 1.04f, car_.bottom.evaluate(axle - reach)}}};
        for (const float angle : {-72.f, -48.f, -18.f, 18.f, 48.f, 72.f})
            outline.points.emplace_back(axle + reach * std::sin(radians(angle)),
                                        car_.wheels.radius + reach * std::cos(radians(angle)));
        outline.points.emplace_back(axle + reach * 1.04f, car_.bottom.evaluate(axle + reach));
        return outline;
    }

    // Both ends are excluded, so the cut at a hollow's end keeps its full height while the one
    // `wallThickness` inside drops, which makes the wall. An empty span holds nothing.
    static bool within(float z, Vec2 span) { return z > span.x && z < span.y; }
    bool hollow(float z) const { return within(z, cabin_.base) || within(z, car_.bed); }

    Ring section(float z) const {
        const float width = car_.side.evaluate(z), top = car_.top.evaluate(z), floor = car_.bottom.evaluate(z);
        const Curve opening = arch(car_.wheels.axle * sign(z));
        const bool open = within(z, {opening.points.front().x, opening.points.back().x});
        // Edge, band and line are each held at or above the one before, so that strips close up
        // instead of crossing. A floor of 0.3 and a top of 1 give a band of 0.44 and a line of
        // 0.83; where an arch reaches 0.88, all three become 0.88 and the strips between them have
        // no height.
        const float edge = open ? std::max(floor, opening.evaluate(z)) : floor;
        const float band = std::max(edge, floor + car_.cladding), line = std::max(band, top - 0.17f);
        const float well = std::min(car_.wheels.track - car_.wheels.width * 0.9f, width - 0.2f);
        // The cabin's floor lies 0.12 above the underside and the bed's 0.36 below the top, but
        // either rises to clear a wheel arch by 0.03.
        const float tub = std::max(edge + 0.03f, within(z, car_.bed) ? top - 0.36f : floor + 0.12f);
        const float tuck = 0.05f * inverseLerp(top - 0.17f, floor, edge);
        return {{0, floor, z},
                {well, floor, z},
                {well, edge, z},
                {width - tuck, edge, z},
                {width - tuck * 0.4f, band, z},
                {width, line, z},
                {width - 0.045f, std::max(line, top - 0.045f), z},
                {width - glassLine, top, z},
                {width - glassLine - 0.04f, hollow(z) ? tub : top + 0.008f, z},
                {width * 0.4f, hollow(z) ? tub : top + 0.04f, z},
                {0, hollow(z) ? tub : top + 0.045f, z}};
    }

    std::vector<float> stations() const {
        std::vector<float> all;
        for (const Curve& curve : {car_.top, car_.bottom, car_.side, arch(-car_.wheels.axle), arch(car_.wheels.axle)})
            for (const Vec2& point : curve.points) all.push_back(point.x);
        for (const Vec2& span : {cabin_.base, car_.bed})
            if (span.x < span.y) all.insert(all.end(), {span.x, span.x + wallThickness, span.y - wallThickness, span.y});
        std::ranges::sort(all);
        // Equal cuts would give faces of no depth; `unique` finds them only in sorted order.
        all.erase(std::unique(all.begin(), all.end()), all.end());
        return all;
    }

    void addBody() {
        const std::vector<float> along = stations();
        Surface grid;
        for (const float z : along) std::ranges::copy(section(z), std::back_inserter(grid.points));
        // Each surface keeps the whole grid, so one numbering serves them all: with eleven points
        // a cut, strip 3 between cuts 1 and 2 is the face 14, 15, 26, 25.
        Surface below = grid, band = grid, painted = grid, inside = grid;
        constexpr int count = spine + 1;
        for (int i = 1; i < std::ssize(along); ++i) {
            // A gap with one hollow end is a wall, so it counts as inside.
            Surface& upper = hollow(along[i - 1]) || hollow(along[i]) ? inside : painted;
            for (int p = keel; p < spine; ++p) {
                Surface& strip = p < sill ? below : p < hem ? band : p < ledge ? painted : upper;
                const int ahead = i * count + p, behind = ahead - count;
                strip.faces.push_back({behind, behind + 1, ahead + 1, ahead});
            }
        }
        add(below, plastic(underside));
        add(band, plastic(car_.trim));
        add(painted, paint());
        add(inside, plastic(car_.trim));
        addFace(section(along.back()), paint());
        // Reversed, because the tail faces the other way from the nose.
        const Ring tail = section(along.front());
        addFace({tail.rbegin(), tail.rend()}, paint());
    }

    void addFlare(float axle) {
        std::vector<Ring> rings;
        for (const Vec2& point : arch(axle).points) {
            const Vec3 edge{car_.side.evaluate(point.x), point.y, point.x};
            // Points away from the hub above its height and straight along z below it, so the lip
            // does not turn under at its ends.
            const Vec3 out = normalized({0, std::max(point.y - car_.wheels.radius, 0.f), point.x - axle});
            const Vec3 proud = axis::right * car_.wheels.flare, sunk = axis::right * -0.06f;
            rings.push_back({edge + sunk - out * 0.01f, edge + proud - out * 0.01f, edge + proud + out * 0.04f,
                             edge + sunk * 0.5f + out * 0.09f});
        }
        add(shapes::loft(rings), plastic(car_.trim));
    }

    void addSeam(float z) {
        const Ring points = section(z);
        // Lifted a few millimetres off the paint, since faces in the same plane would flicker.
        const Vec3 proud{0.004f, 0.002f, 0}, across = proud + axis::forward * 0.014f;
        for (int p = hem; p < ledge; ++p)
            addFace({points[p] + proud, points[p + 1] + proud, points[p + 1] + across, points[p] + across},
                    plastic(underside));
    }

    Vec3 atBase(float z) const { return {car_.side.evaluate(z) - glassLine, car_.top.evaluate(z) - 0.01f, z}; }
    Vec3 atRoof(float z) const { return {car_.side.evaluate(0) - glassLine - cabin_.inset, cabin_.height - 0.06f, z}; }
    static Vec3 middle(Vec3 point) { return {0, point.y, point.z}; }

    void addGlass() {
        const Vec3 nose = atBase(cabin_.base.y), brow = atRoof(cabin_.roof.y);
        const Vec3 tail = atBase(cabin_.base.x), nape = atRoof(cabin_.roof.x);
        // Half a pane, up to the middle; the mirrored half completes it.
        addFace({nose, brow, middle(brow), middle(nose)}, {{}, carSlot::windscreen});
        addFace({nape, tail, middle(tail), middle(nape)}, {{}, carSlot::rearGlass});
        const float mid = (cabin_.roof.x + cabin_.roof.y) / 2;
        addFace({tail, nape, atRoof(mid), atBase(mid)}, {{}, carSlot::sideGlass});
        addFace({atBase(mid), atRoof(mid), brow, nose}, {{}, carSlot::sideGlass});
    }

    void addPillar(Vec3 pillar, const Finish& finish) {
        const auto ring = [&](Vec3 at) {
            const Vec3 along = axis::forward * pillar.z / 2.f, out{0.02f, 0, 0}, in{-0.035f, 0, 0};
            return Ring{at + out - along, at + out + along, at + in + along, at + in - along};
        };
        add(shapes::loft({ring(atBase(pillar.x) - axis::up * 0.02f), ring(atRoof(pillar.y))}), finish);
    }

    void addPillars() {
        for (const Vec3& pillar : cabin_.pillars) addPillar(pillar, paint());
        for (const Vec3& post : cabin_.posts) addPillar(post, plastic(underside));
    }

    Ring roofRing(float margin, float rise) const {
        // A margin of 0 overhangs the roof's span by 0.08 behind and 0.05 in front; 0.25 pulls
        // those ends in by 0.375 and 0.5.
        const Vec3 rear = atRoof(cabin_.roof.x - 0.08f + margin * 1.5f), front = atRoof(cabin_.roof.y + 0.05f - margin * 2);
        const float x = rear.x + 0.028f - margin, y = rear.y + rise;
        return {{x, y, rear.z}, {x, y, front.z}, {-x, y, front.z}, {-x, y, rear.z}};
    }
    Surface roof() const {
        return shapes::loft({roofRing(0, -0.02f), roofRing(0.012f, 0.012f), roofRing(0.07f, 0.048f), roofRing(0.25f, 0.07f)});
    }
    Surface headlining() const {
        Surface surface;
        surface.addFace(roofRing(0.004f, -0.024f));
        return surface;
    }

    const CarDesign& car_;
    const CarDesign::Cabin& cabin_;
    Mesh half_;
};

}  // namespace

// A car of parts alone gets an empty mesh, since it has no curves to cut.
Mesh buildCarShell(const CarDesign& design) { return design.top.points.empty() ? Mesh() : ShellBuilder(design).build(); }

}  // namespace vesk
