#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vesk::rooms {

/// One end of the rooms' link over ENet: the server, listening for many peers, or a game with its one server.
/// Channel 0 carries what must arrive, in order; channel 1 the state streams, which may be lost.
class Endpoint {
public:
    struct Event {
        enum class Kind { Connected, Disconnected, Received } kind;
        std::uint32_t peer = 0;
        std::vector<std::uint8_t> bytes;
    };

    /// Takes at most `perAddress` peers from any one address, so that one machine cannot fill it. Throws when
    /// the port is taken.
    static std::unique_ptr<Endpoint> listen(std::uint16_t port, std::size_t mostPeers,
                                            std::size_t perAddress);
    /// Starts connecting, from the numeric address `from` when one is given; a failure comes as a
    /// `Disconnected` event. Throws when the host has no address.
    static std::unique_ptr<Endpoint> connect(const std::string& host, std::uint16_t port,
                                             const std::string& from = {});
    ~Endpoint();

    void send(std::uint32_t peer, std::span<const std::uint8_t> bytes, bool reliable);
    /// Lets what was sent to it go first.
    void drop(std::uint32_t peer);
    /// Waits at most that long for something to happen.
    std::optional<Event> poll(int milliseconds = 0);
    /// Says goodbye to every peer, and waits up to that long for them to hear it.
    void close(int milliseconds = 300);

private:
    struct Host;
    explicit Endpoint(std::unique_ptr<Host> host);

    std::unique_ptr<Host> host_;
};

/// "HOST:PORT", or "HOST" for the usual port. Nothing for a port that is not a number from 1 to 65535.
std::optional<std::pair<std::string, std::uint16_t>> splitAddress(const std::string& address);

}  // namespace vesk::rooms
