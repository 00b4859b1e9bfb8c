#include "game/bikes/physics/input_output.h"

#include "engine/input/input.h"
#include "engine/scene/game.h"

namespace vesk {

bool PointerRecord::inUsedCameraScreen() const {
    const Vec3 at = mouseViewportPoint;
    return at.x >= 0 && at.x <= 1 && at.y >= 0 && at.y <= 1;
}

void InputOutput::onCreate() { game().shared<PointerRecord>().isMobilePlatform = game().options.touch; }

void InputOutput::take(PointerRecord& record, const Camera& camera, Vec2 pointer) const {
    const Box2 port = camera.pixelRect();
    record.mouseScreenPosition = {pointer, 0};
    record.mouseViewportPoint = {(pointer - port.min) / glm::max(port.size(), Vec2(1)), 0};
}

void InputOutput::track(PointerRecord& record, const Camera& camera, Vec2 pointer) const {
    const float elapsed = std::max(dt(), 1e-4f);
    const Vec3 before = record.mouseScreenPosition;
    take(record, camera, pointer);
    record.mouseScreenSpeed = (record.mouseScreenPosition - before) / elapsed;
}

void InputOutput::onUpdate() {
    PointerRecord& record = game().shared<PointerRecord>();
    const Ref<Camera> camera = record.usedCamera ? record.usedCamera : Camera::main(game());
    if (!camera) return;
    const Input& input = game().shared<Input>();
    const std::span<const Pointer> pointers = input.pointers();
    const Pointer* primary = pointers.empty() ? nullptr : &pointers.front();
    const Vec2 at = primary ? primary->position : input.mousePosition();
    const auto inside = [&] { return camera->pixelRect().grown(0.5f).contains(at); };
    if (primary && primary->began) {
        if (!inside()) return;
        take(record, *camera, at);
        record.mouseScreenSpeed = {};
    }
    // A phone's pointer is only where a finger is.
    if (!(record.isMobilePlatform && !primary)) {
        if (!inside()) return;
        track(record, *camera, at);
    }
    if (primary && primary->ended) record.mouseScreenSpeed = {};
}

}  // namespace vesk
