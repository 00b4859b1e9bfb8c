/*
 * Runs a game in fixed frames and acts on it as a player would. Waits, drags, key presses and
 * scene loads all advance through step(), which moves the simulated calendar, runs one frame and
 * throws if the game logged an error. Queries pick active nodes, ScreenMap turns a node into a
 * pixel, and input is posted to the game's Input before the step that should see it. After quit()
 * there is no game, so nothing that reaches for it may follow.
 */
#include "playtest/player.h"

#include "engine/core/text.h"
#include "engine/platform/device.h"
#include "engine/render/screen.h"
#include "engine/render/window/display.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/screen_map.h"

namespace vesk {
namespace {

bool isCalled(const Node& node, std::string_view name) {
    return node.name() == name || node.name() == std::string(name) + "(Clone)";
}

/// Whether the node is the path's last name, with the earlier ones somewhere above it.
bool matchesPath(const Node& node, std::string_view path) {
    // Names may skip levels: `A/C` matches a node C under A/B, because each ancestor is tried for
    // the rest of the path.
    const auto slash = path.rfind('/');
    if (slash == path.npos) return isCalled(node, path);
    if (!isCalled(node, path.substr(slash + 1))) return false;
    for (Ref<Node> above = node.parent(); above; above = above->parent())
        if (matchesPath(*above, path.substr(0, slash))) return true;
    return false;
}

bool matches(const Node& node, std::string_view query) {
    if (query.starts_with("tag:")) return node.tag() == query.substr(4);
    if (query.starts_with("with:")) return static_cast<bool>(node.componentNamed(query.substr(5)));
    return matchesPath(node, query);
}

template <class Enum>
std::optional<Enum> namedInAnyCase(std::string_view name) {
    // Takes unsigned char because std::tolower is undefined for negative values.
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    for (const std::string_view each : detail::enumNames<Enum>)
        if (std::ranges::equal(each, name, {}, lower, lower)) return enumNamed<Enum>(each);
    return std::nullopt;
}

}  // namespace

Player::Player(Options options) : options_(std::move(options)) { begin(); }

// Reachability and the calendar are forced before the first scene loads. now_ is kept across
// restarts, so the calendar goes on from where the last game stopped.
void Player::begin() {
    game_ = assembleGame(options_);
    game_->shared<Device>().forcedReachability = true;
    game_->shared<Device>().forcedNow = now_;
    load(options_.scene);
}

void Player::restart() {
    quit();
    begin();
}

// The driver and gunner were built on this game, so they go before it. Errors are read after
// close(), to catch those of closing down, and before reset(), which takes the log away.
void Player::quit() {
    driver_.reset();
    gunner_.reset();
    game_->close();
    failOnErrors();
    game_.reset();
}

void Player::failOnErrors() {
    if (const auto errors = game_->log.takeErrors(); !errors.empty())
        throw PlayFailure("the game logged: " + errors.front());
}

// The driver and gunner act before the frame, and the game beside this one runs only after it
// passed the error check.
void Player::step(bool draw) {
    if (driver_) driver_->drive();
    if (gunner_) gunner_->aim();
    windClock(frameSeconds);
    game_->frame(frameSeconds, draw || shown_);
    failOnErrors();
    if (alongside_) alongside_();
}

// Moves only the calendar: no frame runs, so the game's own clock stays put.
void Player::windClock(float seconds) {
    now_ += std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<float>(seconds));
    game_->shared<Device>().forcedNow = now_;
}

void Player::wait(float seconds) {
    waitUntil([] { return false; }, seconds);
}

// The condition is tested before each frame and once more after the last, so with 0 seconds it is
// still tested once. Rounding absorbs the float error of the division: 0.5 s is 30 frames.
bool Player::waitUntil(const std::function<bool()>& condition, float seconds) {
    for (int left = roundToInt(seconds / frameSeconds); !condition(); --left) {
        if (left <= 0) return false;
        step();
    }
    return true;
}

void Player::load(const std::string& scene) {
    game_->loadSceneNow(scene);
    step();
}

void Player::shot(const std::filesystem::path& file) {
    Display& display = game_->shared<Display>();
    step(true);
    // A bare file name has no parent path to create; absolute() gives it one.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    display.capture(file);
}

std::vector<Ref<Node>> Player::findAll(std::string_view query) {
    std::vector<Ref<Node>> found;
    for (Node* root : game_->scene.roots())
        root->visit([&](Node& node) {
            if (node.active() && matches(node, query)) found.emplace_back(node);
        });
    return found;
}

Node& Player::find(std::string_view query) {
    const auto found = findAll(query);
    if (found.empty())
        throw PlayFailure(fmt::format("there is no active node '{}' in {}", query, game_->scene.name()));
    return *found.front();
}

// find() throws when nothing matches, so sees() is asked first.
bool Player::canTap(std::string_view query) {
    if (!sees(query)) return false;
    return std::ranges::count(ScreenMap(game_->scene).usableControls(), find(query).get<Selectable>()) > 0;
}

std::vector<std::string> Player::visibleTexts() {
    std::vector<std::string> texts;
    const ScreenMap map(game_->scene);
    for (const ScreenMap::Entry& entry : map.entries())
        if (const auto label = entry.node->get<Label>();
            label && label->enabled() && ScreenMap::visible(entry))
            texts.push_back(label->shown());
    return texts;
}

Vec2 Player::pixelAt(Vec2 share) { return share * Vec2(game_->shared<Screen>().size); }

// Throws unless a tap at the node's centre would reach it. The front entry may lie inside the
// node, as a label in a button, or around it, as the button when the label was asked for; anything
// else in front counts as a cover.
Vec2 Player::pixelOn(Node& node) {
    const ScreenMap map(game_->scene);
    const ScreenMap::Entry* entry = map.entryOf(node);
    if (!entry || !ScreenMap::visible(*entry)) throw PlayFailure(fmt::format("{} is hidden", node.path()));
    const ScreenMap::Entry* front = map.hit(entry->frame.center());
    if (!front) throw PlayFailure(fmt::format("{} takes no taps", node.path()));
    if (!front->node->isWithin(node) && !node.isWithin(*front->node))
        throw PlayFailure(fmt::format("{} is covered by {}", node.path(), front->node->path()));
    return entry->frame.center();
}

// Press and release fall in different frames, so the game sees both. With 0 seconds no move is
// posted, and a tap takes two frames; 0.5 s posts 30 moves, the 15th halfway, and takes 32 frames.
void Player::drag(Vec2 from, Vec2 to, float seconds) {
    Input& input = game_->shared<Input>();
    const int id = options_.touch ? 0 : Pointer::mouse;
    input.post(input_event::PointerChange{id, from, true});
    step();
    for (int frame = 1, frames = roundToInt(seconds / frameSeconds); frame <= frames; ++frame) {
        input.post(input_event::PointerMove{
            id, lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames))});
        step();
    }
    input.post(input_event::PointerChange{id, to, false});
    step();
}

// Only posts the change: the game sees it on the next step, and a key put down stays down until it
// is released. Keyboard names are tried before the "pad" prefix.
void Player::setKey(std::string_view name, bool down) {
    Input& input = game_->shared<Input>();
    if (const auto key = namedInAnyCase<Key>(name))
        input.post(input_event::KeyChange{*key, down});
    else if (const auto button =
                 name.starts_with("pad") ? namedInAnyCase<PadButton>(name.substr(3)) : std::nullopt)
        input.post(input_event::PadChange{*button, down});
    else
        throw PlayFailure(fmt::format("there is no key '{}'", name));
}

// Switching on while already on lets the old driver go and starts a new one.
void Player::drive(bool on) {
    if (driver_) driver_->letGo();
    driver_.reset();
    if (on) driver_.emplace(*game_);
}

void Player::aim(bool on) {
    gunner_.reset();
    if (on) gunner_.emplace(*game_);
}

void Player::show(bool on) { shown_ = on; }

void Player::key(std::string_view name, float seconds) {
    setKey(name, true);
    // At least one frame passes with the key down, even for 0 seconds.
    wait(std::max(seconds, frameSeconds));
    setKey(name, false);
    step();
}

void Player::stick(std::string_view name, float value, std::optional<float> seconds) {
    const auto axis = namedInAnyCase<PadAxis>(name);
    if (!axis) throw PlayFailure(fmt::format("there is no stick '{}'", name));
    Input& input = game_->shared<Input>();
    input.post(input_event::PadMove{*axis, value});
    // Without seconds the stick stays where it was pushed until another call moves it.
    if (!seconds) return;
    wait(std::max(*seconds, frameSeconds));
    input.post(input_event::PadMove{*axis, 0});
    step();
}

}  // namespace vesk
