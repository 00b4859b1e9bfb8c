#pragma once

namespace vesk {

/// The game's link to the online race's rooms. There is no room server yet, so it is never connected.
class RoomClient {
public:
    bool connected() const { return false; }
    void disconnect() {}
};

}  // namespace vesk
