#pragma once

#include <deque>
#include <optional>

#include "engine/render/renderer.h"
#include "engine/scene/action.h"
#include "game/world/collector.h"

namespace vesk::Ombra {

struct RealTimeWorldStatistics {
    int removed = 0;  ///< never counted
    int added = 0;
    float updateTime = 0;  ///< milliseconds
    CollectorStats collectorStats;
};

/// Fills the space around a moving object with a world's nodes, each shown by a child of its own, collected
/// anew whenever the object has moved more than 10 m. Hidden children wait in a pool for reuse.
class RealTimeWorld final : public Component {
public:
    std::string configLocation;  ///< a world file of the generator; with none, its demo world
    Ref<Node> tracking;
    /// Metres: what is shown this near the tracked object is solid, so that it may be driven on; with 0 the
    /// world is only seen.
    float solidWithin = 0;
    Action onGround;  ///< once, when the first collect stands: a car waiting for solid ground may go

    COMPONENT(RealTimeWorld, FIELDS(configLocation, tracking, solidWithin, onGround))

    /// Moves the view there, in the engine's axes, without collecting.
    void UpdatePosition(Vec3 position);

    bool collecting() const { return _collecting; }
    const RealTimeWorldStatistics& stats() const { return _stats; }
    std::size_t pooled() const { return _objectPool.size(); }
    std::size_t shown() const { return _objectsUsed.size(); }

private:
    void onStart() override;
    void onUpdate() override;
    void update();
    void showSome();
    void show(const std::string& name);
    void solidify(Node& object) const;
    Node& takeObject(const std::string& name);

    std::optional<Collector> _collector;
    std::optional<World> _world;
    Vec3 _position{0};
    FirstPersonView _view;
    bool _collecting = false;
    bool _grounded = false;
    /// The new nodes of the last collect, and the next to show.
    struct Showing {
        std::vector<std::string> names;
        std::vector<std::string>::const_iterator next = names.begin();
        Showing(auto first, auto last) : names(first, last), next(names.begin()) {}
    };
    std::optional<Showing> _showing;
    RealTimeWorldStatistics _stats;
    std::deque<Ref<Node>> _objectPool;
    std::vector<Ref<Node>> _objectsUsed;
};

}  // namespace vesk::Ombra
