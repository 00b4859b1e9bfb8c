#pragma once

#include <functional>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/scene/sequence_runner.h"

/// Lists a component's public fields, and the operations that data, messages and tools may call:
/// `COMPONENT(Door, FIELDS(speed, hinge), OPERATIONS(Open, Close))`. Its folder's `components.cpp` registers
/// it.
#define COMPONENT(Name, ...)                            \
    static constexpr std::string_view typeName = #Name; \
    RECORD(Name, __VA_ARGS__)

/// The same for a component that adds to the lists of its base class.
#define DERIVED_COMPONENT(Name, Base, ...) \
    COMPONENT(Name, Base::describe(describer) __VA_OPT__(, ) __VA_ARGS__)

#define OPERATIONS(...) (VESK_EACH(VESK_OPERATION, __VA_ARGS__) void())
#define VESK_OPERATION(name) describer.template operation<&Self::name>(#name),

namespace vesk {

class Collider;
class Game;
class Log;
class Node;
class Preferences;
class Random;
class Resources;
class Scene;
struct Collision;
struct ComponentType;

/// Behaviour or data on a node. Its constructor and destructor do nothing but set and drop fields: loading
/// threads make spare ones to check the data.
class Component : public Object {
public:
    Node& node() const { return *node_; }
    const ComponentType& type() const { return *type_; }
    Game& game() const { return *game_; }
    Scene& scene() const;
    Preferences& prefs() const;
    Resources& resources() const;
    Random& random() const;
    Log& log() const;
    Clock& clock() const;
    float dt() const { return clock().dt; }

    bool enabled() const { return enabled_; }
    bool live() const { return live_; }  ///< enabled, on an active node
    void setEnabled(bool enabled);
    void destroy();  ///< this component alone, at the end of the frame

    /// Runs a sequence to its first wait. On an inactive node nothing starts.
    Ref<RunningSequence> start(Sequence sequence);
    Ref<RunningSequence> after(float seconds, std::function<void()> action);
    void stopSequences();

    // Contacts. They reach disabled components too.
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}

protected:
    virtual void onCreate() {}  ///< once, when its node is first active, enabled or not
    virtual void onEnable() {}
    virtual void onStart() {}  ///< once, before its first update or physics step
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onParentChanged() {}  ///< of its node, or of one above
    void report(const std::exception& failure) override;

private:
    friend class Game;
    friend class Node;
    friend class Scene;
    friend class TreeBuilder;
    enum Phase { PhysicsStep, Update, LateUpdate, PhaseCount };

    // A component that does not override one of these leaves that list at the first call.
    virtual void onPhysicsStep() { ignores_[PhysicsStep] = true; }
    virtual void onUpdate() { ignores_[Update] = true; }
    virtual void onLateUpdate() { ignores_[LateUpdate] = true; }

    void create();
    void refresh();

    Game* game_ = nullptr;
    Node* node_ = nullptr;
    const ComponentType* type_ = nullptr;
    std::uint64_t serial_ = 0;
    bool enabled_ = true, created_ = false, live_ = false, started_ = false, doomed_ = false, gone_ = false;
    bool hasSequences_ = false;
    bool ignores_[PhaseCount]{};
};

}  // namespace vesk
