#pragma once

namespace vesk {

/// A part of the engine that works at fixed points of the frame, which are listed here in their order.
class System {
public:
    virtual ~System() = default;

    virtual void beginFrame() {}         ///< deliver what came from outside
    virtual void sceneChanged() {}       ///< the old scene is gone and the new one not yet built
    virtual void handleInput() {}        ///< turn this frame's input into events
    virtual void beforePhysicsStep() {}  ///< then every `onPhysicsStep`
    virtual void simulate() {}           ///< advance the bodies and report their contacts
    virtual void afterPhysics() {}       ///< once a frame, also one with no step; then every `onUpdate`
    virtual void animate() {}            ///< after the sequences; then every `onLateUpdate`
    virtual void present() {}            ///< everything has moved: lay out, mix the sound
    virtual void draw() {}               ///< only in frames that are drawn
    virtual void endFrame() {}
};

}  // namespace vesk
