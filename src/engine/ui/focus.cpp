// Working the screens by keyboard and gamepad.
#include "engine/scene/game.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/painter.h"

namespace vesk {
namespace {

constexpr float firstRepeat = 0.4f, laterRepeat = 0.12f;  // seconds

// Keeps the map's order, which focused relies on when it chooses a control to fall back on.
std::vector<Ref<Selectable>> focusableOn(const ScreenMap& map) {
    auto controls = map.usableControls();
    std::erase_if(controls,
                  [](const auto& control) { return !control->focusable || !control->interactable; });
    return controls;
}

/// How far `to` is in that direction, with straying sideways counting more; infinite if it lies behind.
float distanceTowards(const Box2& from, const Box2& to, glm::ivec2 direction) {
    // Indices into a vector: 1 is y and 0 is x. The direction has just one axis set, as
    // takeDirection sees to.
    const int along = direction.y != 0, across = 1 - along;
    const float ahead = (to.center() - from.center())[along] * static_cast<float>(direction[along]);
    // A centre less than half the smaller size ahead does not count: between two controls 40 high
    // it takes 20. This also rules out the starting control itself, whose distance is 0.
    if (ahead < std::min(from.size()[along], to.size()[along]) / 2) return INFINITY;
    const float apart = std::max({to.min[across] - from.max[across], from.min[across] - to.max[across], 0.f});
    // Sideways the focus keeps to its row, so that a row's end can turn a page.
    if (along == 0 && apart > 0) return INFINITY;
    // Going down, a control 60 ahead that overlaps sideways with its centre 20 off costs 60 + 0 +
    // 2 = 62. One 50 ahead with a gap of 10 and its centre 50 off costs 50 + 30 + 5 = 85, so the
    // first wins.
    return ahead + 3 * apart + 0.1f * std::abs((to.center() - from.center())[across]);
}

}  // namespace

void Interface::focusOn(Selectable& control) {
    focus_ = control;
    if (const auto scroller = control.node().getInParents<ScrollView>())
        scroller->bringIntoView(control.node());
}

// Returns the stored focus while it is still usable, and otherwise a fallback without storing it.
// Callers can therefore tell the two apart by comparing with focus_.
Ref<Selectable> Interface::focused(const ScreenMap& map) const {
    const auto controls = focusableOn(map);
    if (controls.empty()) return {};
    if (std::ranges::count(controls, focus_)) return focus_;
    // Searching from the back lets the last control marked as first win. If none is marked, the
    // front one is taken.
    const auto first =
        std::find_if(controls.rbegin(), controls.rend(), [](const auto& control) { return control->first; });
    return first != controls.rend() ? *first : controls.front();
}

glm::ivec2 Interface::takeDirection() {
    const Vec2 push{input_.rawAxis("MenuX"), input_.rawAxis("MenuY")};
    // The stronger axis decides, and a tie goes to x. A push of (0.6, -0.8) becomes (0, -1).
    const int along = std::abs(push.y) > std::abs(push.x);
    glm::ivec2 direction{};
    if (std::abs(push[along]) > 0.5f) direction[along] = push[along] > 0 ? 1 : -1;
    // Any change counts at once, including a release, which returns zero and restarts the timer.
    if (std::exchange(heldDirection_, direction) != direction) {
        repeatIn_ = firstRepeat;
        return direction;
    }
    // A held direction is returned at the start, again after 0.4 s and then about every 0.12 s, at
    // most once per call.
    if ((repeatIn_ -= game_.clock.unscaledDt) > 0) return {};
    repeatIn_ = laterRepeat;
    return direction;
}

bool Interface::pressShortcut() {
    const auto controls = ScreenMap(game_.scene).usableControls();
    // Goes from the back, so of several controls with the same shortcut the later one gets the
    // press.
    for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
        const std::string& shortcut = (*control)->shortcut;
        if (shortcut.empty() || !(*control)->interactable || !input_.pressed(shortcut)) continue;
        input_.consume(shortcut);
        pressWithKey((*control)->node());
        return true;
    }
    return false;
}

void Interface::routeKeys() {
    if (input_.lastSource() == Input::Source::Pointer) focusShown_ = false;
    // Read before the early returns, so that the held direction and the repeat timer stay up to
    // date even when a shortcut takes the key.
    const glm::ivec2 direction = takeDirection();
    if (input_.anyPressed() && pressShortcut()) return;
    const bool submit = input_.pressed("Submit");
    if (!submit && direction == glm::ivec2{}) return;

    const auto takesFocus = [](const auto& control) { return control->focusable; };
    // The map is only built if some control can take the focus at all.
    const std::optional<ScreenMap> map = std::ranges::any_of(game_.scene.findAll<Selectable>(), takesFocus)
                                             ? std::optional(ScreenMap(game_.scene))
                                             : std::nullopt;
    const Ref<Selectable> current = map ? focused(*map) : nullptr;
    if (!current) {
        // Subtracting frame times leaves infinity as it is, so the held direction never repeats.
        // Releasing or changing it sets a normal delay again.
        repeatIn_ = INFINITY;  // a key held for driving must not run through the next screen
        return;
    }
    // On a screen just opened the first key only shows where the focus is, unless the screen names its first.
    const bool wasShown = std::exchange(focusShown_, true) && current == focus_;
    // If the old focus was gone and a fallback was chosen, wasShown is false although the ring was
    // visible. The key then just moves the ring, unless the fallback is marked as first.
    focusOn(*current);
    if (submit && (wasShown || current->first)) {
        input_.consume("Submit");
        pressWithKey(current->node());
    } else if (!submit && (wasShown || current->first) && !current->steer(direction)) {
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): there is a focus only with a map
        moveFocus(*map, *current, direction);
    }
}

void Interface::moveFocus(const ScreenMap& map, Selectable& from, glm::ivec2 direction) {
    const Box2 start = map.entryOf(from.node())->frame.bounds();
    const auto distanceTo = [&](const Ref<Selectable>& control) {
        return distanceTowards(start, map.entryOf(control->node())->frame.bounds(), direction);
    };
    // The list is not empty, as min requires, because routeKeys took the starting control from the
    // same map.
    const Ref<Selectable> nearest = std::ranges::min(focusableOn(map), {}, distanceTo);
    // If nothing lies that way, all distances are infinite and min still returns a control, so its
    // distance has to be checked.
    if (std::isfinite(distanceTo(nearest)))
        focusOn(*nearest);
    else
        focusBlocked(from.node(), direction);
}

void Interface::paintFocus(Painter& painter, const ScreenMap& map) {
    constexpr float gap = 6, thickness = 3;
    ringed_ = focusShown_ ? focused(map) : nullptr;
    if (!ringed_) return;
    const Frame& frame = map.entryOf(ringed_->node())->frame;
    const Ref<Image> face = ringed_->node().get<Image>();
    const Color color = read<Color>("text", game_.resources);
    // The gap is added to the corner radius too, so the ring runs parallel to the control's edge:
    // a radius of 10 becomes 16. Without an image 8 is assumed, which gives 14.
    painter.fill(frame, {frame.box.grown(gap), (face ? face->radius : 8) + gap, thickness},
                 [&](Vec2) { return color; });
}

}  // namespace vesk
