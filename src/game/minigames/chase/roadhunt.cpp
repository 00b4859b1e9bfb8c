/*
 * Small helpers for the chase's bars, animations and camera-facing nodes, each of which copes with
 * a node that lacks the part it needs.
 */
#include "game/minigames/chase/roadhunt.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"

namespace vesk::Roadhunt {

void showFill(Node& bar, float share) {
    share = clamp01(share);
    if (const Ref<Image> image = bar.get<Image>())
        image->fillAmount = share;
    else
        bar.setLocalScale({std::max(share, 1e-3f), 1, 1});
}

void playAnimation(Node& node, const std::string& state) {
    if (const Ref<Animator> animator = node.get<Animator>()) animator->play(state);
}

// Copies the camera's rotation instead of aiming at its position, so nodes side by side stay
// parallel.
void faceCamera(Node& node) {
    if (const Ref<Camera> camera = Camera::main(node.scene().game()))
        node.setRotation(camera->node().rotation());
}

}  // namespace vesk::Roadhunt
