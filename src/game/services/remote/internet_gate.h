#pragma once

#include "engine/scene/component.h"

namespace vesk {

/// Lives through all scenes on the node tagged "newCheck", and 5 s after a career level above 50 has loaded
/// puts up the internet gate.
class checkICnew final : public Component {
public:
    static constexpr auto tag = "newCheck";
    static constexpr int freeLevels = 50;  ///< those above need a network

    COMPONENT(checkICnew)

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    Sequence check();
};

/// The gate: covers the level with the offline notice while the device has no network.
class ICnew final : public Component {
public:
    Ref<Node> panelH;   ///< shown only while online
    Ref<Node> loading;  ///< kept hidden

    COMPONENT(ICnew, FIELDS(panelH, loading))

private:
    void onUpdate() override;
};

}  // namespace vesk
