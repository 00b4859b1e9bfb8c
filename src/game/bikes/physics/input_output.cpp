/*
 * Turns the raw pointer into one shared record each frame and signals what it did. onUpdate picks
 * the camera and the pointer and ignores a pointer outside the camera's viewport. The positions
 * are then filled in by take, and track adds the speeds by comparing them with those of the frame
 * before. The record is up to date before a state is signalled, so listeners can read it.
 */
#include "game/bikes/physics/input_output.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/game.h"

namespace vesk {

bool PointerRecord::inUsedCameraScreen() const {
    const Vec3 at = mouseViewportPoint;
    return at.x >= 0 && at.x <= 1 && at.y >= 0 && at.y <= 1;
}

float InputOutput::WorldToScreenRadius(const Camera& camera, float radius, const Node& sphere) {
    const Vec3 centre = camera.worldToScreen(sphere.position());
    // The rim lies along the camera's own right axis, so the radius is measured across the view
    // and is not foreshortened.
    const Vec3 rim = camera.worldToScreen(sphere.position() + camera.node().right() * radius);
    return distance(Vec2(centre), Vec2(rim));
}

void InputOutput::onCreate() { game().shared<PointerRecord>().isMobilePlatform = game().options.touch; }

void InputOutput::take(PointerRecord& record, const Camera& camera, Vec2 pointer) const {
    const Vec2 screen = game().shared<Screen>().size;
    const Box2 port = camera.pixelRect();
    record.mouseScreenPosition = {pointer, 0};
    record.mouseScreenSymmetricalPosition = {pointer - screen * 0.5f, 0};
    record.mouseScreenRelativePosition = {pointer - port.min, 0};
    record.mouseScreenRelativeSymmetricalPosition = {pointer - port.center(), 0};
    // A viewport from x = 100 and 800 pixels wide puts a pointer at 300 at 0.25. The lower bound
    // of one pixel prevents division by zero when the viewport is empty.
    record.mouseViewportPoint = {(pointer - port.min) / glm::max(port.size(), Vec2(1)), 0};
    record.mouseWordPosition = camera.screenToWorld({pointer, camera.nearClip});
    record.mouseWordRay = camera.screenToRay(pointer);
}

void InputOutput::track(PointerRecord& record, const Camera& camera, Vec2 pointer, bool held) const {
    // Keeps the speeds finite when no time has passed.
    const float elapsed = std::max(dt(), 1e-4f);
    // Read before take overwrites them, or both differences would be zero.
    const Vec3 before = record.mouseScreenPosition, worldBefore = record.mouseWordPosition;
    take(record, camera, pointer);
    record.mouseScreenSpeed = (record.mouseScreenPosition - before) / elapsed;
    record.mouseWordSpeed = (record.mouseWordPosition - worldBefore) / elapsed;
    const bool moved = record.mouseScreenSpeed != Vec3{};
    if (held) {
        record.OnMouseState(MouseState::Press);
        record.OnMouseState(moved ? MouseState::PressAndMove : MouseState::PressAndStay);
    } else {
        record.OnMouseState(moved ? MouseState::Move : MouseState::Stay);
    }
}

void InputOutput::onUpdate() {
    PointerRecord& record = game().shared<PointerRecord>();
    const Ref<Camera> camera = record.usedCamera ? record.usedCamera : Camera::main(game());
    if (!camera) return;
    const Input& input = game().shared<Input>();
    const std::span<const Pointer> pointers = input.pointers();
    const Pointer* primary = pointers.empty() ? nullptr : &pointers.front();
    const Vec2 at = primary ? primary->position : input.mousePosition();
    // The half-pixel margin lets a pointer on the very edge count, so the viewport point can fall
    // slightly outside 0 to 1.
    const auto inside = [&] { return camera->pixelRect().grown(0.5f).contains(at); };
    if (primary && primary->began) {
        if (!inside()) return;
        // Storing the new position first keeps the jump from the last touch out of the speed. When
        // track runs below it finds no difference, so a fresh press held down signals Down, Press
        // and PressAndStay.
        take(record, *camera, at);
        record.mouseScreenSpeed = record.mouseWordSpeed = {};
        record.OnMouseState(MouseState::Down);
    }
    // A phone's pointer is only where a finger is.
    if (!(record.isMobilePlatform && !primary)) {
        if (!inside()) return;
        track(record, *camera, at, primary && !primary->ended);
    }
    if (primary && primary->ended) {
        // Cleared after track has set them, so that listeners to Up find no speed left over, while
        // the positions stay those of the release.
        record.mouseScreenSpeed = record.mouseWordSpeed = {};
        record.view = {};
        record.mouseWordRay = {};
        record.OnMouseState(MouseState::Up);
    } else {
        record.view = camera->node().forward();
    }
}

}  // namespace vesk
