#include "app/window_loop.h"

#include <thread>

#include "engine/platform/device.h"
#include "engine/render/screen.h"
#include "engine/render/window/display.h"

namespace vesk {
namespace {

/// An unseen window draws nothing, and a few frames a second keep its game's time: none is longer than a
/// third of a second.
constexpr int unseenFrameRate = 10;

}  // namespace

WindowLoop::WindowLoop(Game& game) : game_(game), display_(game.shared<Display>()), devices_(game) {
    display_.open();
    game.shared<Device>().opensAddresses = true;
    game.loadSceneNow(game.options.scene);
    lastFrame_ = nextFrame_ = Time::now();
}

void WindowLoop::run() {
    while (!game_.quitting) {
        frame();
        keepPace();
    }
}

void WindowLoop::frame() {
    devices_.pump(game_.shared<Screen>().size);
    const Time::time_point before = std::exchange(lastFrame_, Time::now());
    game_.frame(std::chrono::duration<float>(lastFrame_ - before).count(), !display_.unseen());
    if (game_.shared<Input>().pressed(Key::F11)) display_.toggleFullScreen();
}

void WindowLoop::keepPace() {
    const int target = game_.shared<Device>().targetFrameRate;
    const int rate = display_.unseen() ? std::min(target, unseenFrameRate) : target;
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / rate;
    nextFrame_ = std::max(nextFrame_ + period, Time::now());
    std::this_thread::sleep_until(nextFrame_);
}

}  // namespace vesk
