/*
 * Nodes are turned into frames, each with a box around the node's pivot, an origin on the screen
 * and a basis from canvas units to pixels. Canvas::frame starts from the screen's size, childFrame
 * derives a child from its parent, and frameOf climbs to the canvas to do so for a single node. If
 * the parent has an Arrangement, that chooses the slot in which the child's Rect is placed.
 * Elements adjust a frame once its geometry is set, and children start from a copy of the result,
 * so clips and fades carry down.
 */
#include "engine/ui/layout.h"

#include "engine/render/screen.h"
#include "engine/scene/game.h"

namespace vesk {
namespace {

void applyElements(Frame& frame, const Node& node) {
    for (const auto& component : node.components())
        if (const auto* element = dynamic_cast<const Element*>(component.get());
            element && element->enabled())
            element->adjust(frame);
}

/// Sets the frame's box, and gives the pivot's place in the parent's frame.
Vec2 place(Frame& frame, const Rect& rect, const Box2& slot) {
    const Vec2 low = slot.min + slot.size() * rect.anchor.min + Vec2{rect.margin.x, rect.margin.y};
    const Vec2 high = slot.min + slot.size() * rect.anchor.max - Vec2{rect.margin.z, rect.margin.w};
    const Vec2 pivot = rect.pivot.value_or((rect.anchor.min + rect.anchor.max) * 0.5f);
    // A negative size shrinks the anchored span, but never below nothing. In a slot 200 wide,
    // anchors 0 and 1 with margins of 10 and a size of -30 give 150.
    const Vec2 size = max(high - low + rect.size, 0.f);
    // The box lies around the pivot, so that turns and scales happen about it: 100 wide with a
    // pivot of 0.25 runs from -25 to 75.
    frame.box = {-size * pivot, size * (1.f - pivot)};
    return mix(low, high, pivot) + rect.at;
}

}  // namespace

Box2 Frame::bounds() const {
    const Vec2 half = box.size() * 0.5f;
    // Adds up how far each half side reaches along the screen's axes, so the result encloses a
    // turned box: a square of half side 10, turned by 45 degrees at scale 1, reaches about 14.1.
    const Vec2 reach = abs(basis[0]) * half.x + abs(basis[1]) * half.y;
    return {center() - reach, center() + reach};
}

void Frame::scaleAboutCenter(float factor) {
    // The centre depends on the basis, so it is read before and after scaling, and the origin
    // makes up the difference when the pivot is not in the middle.
    const Vec2 before = center();
    basis *= factor;
    origin += before - center();
}

Frame Canvas::frame() const {
    const Vec2 screen = game().shared<Screen>().size;
    const Vec2 ratio = screen / max(referenceSize, 1.f);
    const float scale =
        match ? std::pow(ratio.x, 1 - *match) * std::pow(ratio.y, *match) : std::min(ratio.x, ratio.y);
    // The box spans the whole screen, not the reference. For 1280 by 720 on a screen of 1920 by
    // 720 with no match, the scale is min(1.5, 1) = 1 and the box is 1920 units wide.
    const Vec2 half = screen / scale * 0.5f;
    Frame frame{.box = {-half, half},
                .origin = screen * 0.5f,
                .basis = glm::mat2(scale),
                .clip = {{}, screen},
                .restingScale = scale};
    applyElements(frame, node());
    return frame;
}

Frame childFrame(const Frame& parent, const Node& child) {
    const Ref<Arrangement> arrangement = child.parent()->get<Arrangement>();
    const Box2 slot = arrangement ? arrangement->slotFor(child, parent.box) : parent.box;
    Frame frame = parent;
    // Stays as it is for a node without a Rect; otherwise place replaces it with a box around the
    // pivot.
    frame.box = {slot.size() * -0.5f, slot.size() * 0.5f};
    const Ref<Rect> rect = child.get<Rect>();
    frame.origin =
        parent.toScreen((rect ? place(frame, *rect, slot) : slot.center()) + Vec2(child.localPosition()));
    const Quat turn = child.localRotation();
    // The origin was found with the parent's basis, so the child's own turn and scale do not shift
    // it.
    frame.basis *= glm::mat2(Vec2(turn * axis::right) * child.localScale().x,
                             Vec2(turn * axis::up) * child.localScale().y);
    applyElements(frame, child);
    return frame;
}

// Builds every frame from the canvas down again on each call; nothing is kept between calls.
Frame frameOf(const Node& node) {
    if (const Ref<Canvas> canvas = node.get<Canvas>()) return canvas->frame();
    if (!node.parent()) throw std::runtime_error(node.name() + " is on no canvas");
    return childFrame(frameOf(*node.parent()), node);
}

void Codec<Anchor>::read(Anchor& anchor, const Data& data, const Reader& reader) {
    static const std::map<std::string, Vec4> named{
        {"TopLeft", {0, 1, 0, 1}},    {"Top", {.5, 1, .5, 1}},      {"TopRight", {1, 1, 1, 1}},
        {"Left", {0, .5, 0, .5}},     {"Center", {.5, .5, .5, .5}}, {"Right", {1, .5, 1, .5}},
        {"BottomLeft", {0, 0, 0, 0}}, {"Bottom", {.5, 0, .5, 0}},   {"BottomRight", {1, 0, 1, 0}},
        {"TopEdge", {0, 1, 1, 1}},    {"BottomEdge", {0, 0, 1, 0}}, {"LeftEdge", {0, 0, 0, 1}},
        {"RightEdge", {1, 0, 1, 1}},  {"Fill", {0, 0, 1, 1}}};
    if (data.isScalar() && !named.contains(data.text()))
        data.fail(fmt::format("unknown anchor '{}'", data.text()));
    const Vec4 sides = data.isScalar() ? named.at(data.text()) : vesk::read<Vec4>(data, reader);
    anchor = {{sides.x, sides.y}, {sides.z, sides.w}};
}

Box2 Stack::slotFor(const Node& child, const Box2& whole) const {
    const int along = direction == Direction::Row ? 0 : 1;
    float total = 0, before = 0, own = 0;
    for (const Node* each : node().children()) {
        if (!each->activeSelf()) continue;
        const Ref<Rect> rect = each->get<Rect>();
        const float length = rect ? rect->size[along] : 0;
        if (each == &child) std::tie(before, own) = std::pair(total, length);
        total += length + spacing;
    }
    // The total holds one spacing too many, which is added back here. Two children of 40 with a
    // spacing of 10 count as 100; in 190 of room, Center starts them at (190 - 100 + 10) / 2 = 50
    // and End at 100.
    before += (whole.size()[along] - total + spacing) * 0.5f * static_cast<float>(align);
    Box2 slot = whole;
    slot.min[along] = direction == Direction::Row ? whole.min.x + before : whole.max.y - before - own;
    slot.max[along] = slot.min[along] + own;
    return slot;
}

Box2 GridLayout::slotFor(const Node& child, const Box2& whole) const {
    // Only active siblings ahead of the child are counted, so the cells close up when one is
    // switched off.
    const auto& all = node().children();
    const auto index =
        std::count_if(all.begin(), std::ranges::find(all, &child), std::mem_fn(&Node::activeSelf));
    const int across = std::max(columns, 1);
    // One extra spacing makes each step a cell plus its gap: three columns in 320 with a spacing
    // of 10 step by 110 and leave cells of 100.
    const Vec2 step = (whole.size() + spacing) / Vec2(across, std::max(rows, 1));
    // NOLINTNEXTLINE(bugprone-integer-division): the row is a whole number
    const Vec2 corner{whole.min.x + step.x * static_cast<float>(index % across),
                      whole.max.y + spacing.y - step.y * static_cast<float>(index / across + 1)};
    return {corner, corner + step - spacing};
}

// Combines with what came from above, so groups nest: 0.5 inside 0.5 gives 0.25, and an inner
// group cannot switch back on what an outer one switched off.
void CanvasGroup::adjust(Frame& frame) const {
    frame.alpha *= clamp01(alpha);
    frame.interactable &= interactable;
    frame.catchesPointer &= blocksRaycasts;
}

}  // namespace vesk
