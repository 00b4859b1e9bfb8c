#pragma once

#include <memory>

namespace vesk {

/// Keeps the sound libraries' own messages off the console while it lives. On a machine with no sound card
/// they print a dozen lines each time a card is looked for, where the game's one warning says enough.
class QuietDrivers {
public:
    QuietDrivers();

private:
    std::shared_ptr<void> alsa_;  // held, so that its silence lasts until OpenAL has opened it too
};

}  // namespace vesk
