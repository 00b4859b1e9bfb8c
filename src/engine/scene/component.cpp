/*
 * Moves a component through its life: created once, then enabled and disabled as its own flag and
 * its node's activity change. `refresh` compares the wanted state with the last one, so it can be
 * called after every change and acts only on a difference. Destruction and the first start are
 * queued on the scene instead of happening at once.
 */
#include "engine/scene/component.h"

#include "engine/scene/game.h"
#include "engine/scene/registry.h"

namespace vesk {
namespace {

// Both parameters are taken by value, so they live in the coroutine's frame and outlast the wait.
Sequence delayed(float time, std::function<void()> action) {
    co_await seconds(time);
    action();
}

}  // namespace

Scene& Component::scene() const { return game_->scene; }
Preferences& Component::prefs() const { return game_->prefs; }
Resources& Component::resources() const { return game_->resources; }
Random& Component::random() const { return game_->random; }
Log& Component::log() const { return game_->log; }
Clock& Component::clock() const { return game_->clock; }

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Before creation only the flag is kept; the first `refresh` applies it.
    if (created_) refresh();
}

void Component::destroy() {
    if (!std::exchange(doomed_, true)) scene().doomedComponents_.emplace_back(this);
}

Ref<RunningSequence> Component::start(Sequence sequence) {
    if (!node_->active() || gone_) return {};
    hasSequences_ = true;
    return scene().sequences_.start(*this, std::move(sequence));
}

Ref<RunningSequence> Component::after(float seconds, std::function<void()> action) {
    return start(delayed(seconds, std::move(action)));
}

void Component::stopSequences() {
    if (std::exchange(hasSequences_, false)) scene().sequences_.stopAllOf(*this);
}

void Component::report(const std::exception& failure) {
    log().error("{} ({}): {}", node_->path(), type_->name, failure.what());
}

void Component::create() {
    if (created_ || gone_ || !node_->active()) return;
    // Set before the callback, so that a nested call cannot run `onCreate` twice.
    created_ = true;
    guard([&] { onCreate(); });
}

void Component::refresh() {
    create();
    // Sequences depend on the node: disabling just the component leaves them running.
    if (!node_->active() || gone_) stopSequences();
    const bool live = enabled_ && node_->active() && !gone_;
    if (std::exchange(live_, live) == live) return;
    if (live && !started_) scene().starting_.emplace_back(this);
    guard([&] { live ? onEnable() : onDisable(); });
}

}  // namespace vesk
