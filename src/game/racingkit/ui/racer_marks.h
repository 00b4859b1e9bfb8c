#pragma once

#include "engine/render/flat_renderers.h"

namespace vesk::NOVK {

class Statistics;
class WaypointCircuit;

/// A tag over an opponent, which shows while the player is close behind.
class RacerName final : public Component {
public:
    enum class DisplayMode { OnlyRankAhead, AlwaysDisplay };

    DisplayMode displayMode = DisplayMode::OnlyRankAhead;
    Ref<Node> target;
    Ref<TextMesh> racerPosition, racerName, racerDistance;
    Vec3 positionOffset{0, 1.5f, 0.5f};
    float visibleDistance = 30;

    void Initialize();

    COMPONENT(RacerName, FIELDS(displayMode, target, racerPosition, racerName, racerDistance, positionOffset,
                                visibleDistance))

private:
    void onUpdate() override;

    Ref<Statistics> racer_, player_;
};

/// A racer's mark on the minimap, high above it.
class RacerPointer final : public Component {
public:
    Ref<Node> target;
    float height = 25;

    COMPONENT(RacerPointer, FIELDS(target, height))

private:
    void onStart() override;
    void onUpdate() override;

    float wantedHeight_ = 0;
};

/// Draws the racing line for the minimap, with the line renderer on its node.
class CircuitOutline final : public Component {
public:
    int pathSmoothness = 100;  ///< pieces to a lap

    COMPONENT(CircuitOutline, FIELDS(pathSmoothness))

private:
    void onStart() override;
};

/// On the player: turns the scene's "WaypointArrow" toward the next node of the path.
class WaypointArrow final : public Component {
public:
    float rotateSpeed = 2;
    bool show = true;

    COMPONENT(WaypointArrow, FIELDS(rotateSpeed, show))

private:
    void onStart() override;
    void onUpdate() override;

    Ref<Node> waypointArrow_;
    float heading_ = 0;
};

}  // namespace vesk::NOVK
