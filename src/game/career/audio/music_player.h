#pragma once

#include "game/common/music.h"

namespace vesk {

/// The music player that the first scene brings. A copy in a later scene removes itself.
class UpDownVolume : public MusicPlayer {
public:
    DERIVED_COMPONENT(UpDownVolume, MusicPlayer)

private:
    void onCreate() override;
    void onStart() override;
};

/// The same player, for the scenes that follow the finale.
class UpDownVolume60 final : public UpDownVolume {
public:
    DERIVED_COMPONENT(UpDownVolume60, UpDownVolume)
};

/// Switches to the workshop's music when its scene starts.
class musicConstr final : public Component {
public:
    COMPONENT(musicConstr)

private:
    void onCreate() override;
    void onStart() override;
};

}  // namespace vesk
