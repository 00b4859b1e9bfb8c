// vesk-rooms: the room server of the online race.
#include <chrono>
#include <csignal>

#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include "rooms/endpoint.h"
#include "rooms/room_service.h"

namespace {

using namespace vesk::rooms;

// Runs the room server as one loop on one thread. It reads the options, blocks the stop signals
// and opens the port, then passes network events to a RoomService, which answers through callbacks
// into the same endpoint. Times come from a steady clock, so a change of the system's date does
// not disturb them. After a stop signal the loop ends and the endpoint says goodbye to its peers.
double secondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// SIGTERM and SIGINT wait, blocked, until the loop asks for them.
sigset_t blockStopSignals() {
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGINT);
    // Changes the calling thread's mask, which threads started later inherit. It therefore has to
    // run before any are started, or a signal could reach one that does not block it and end the
    // process.
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    return stops;
}

bool stopAsked(const sigset_t& stops) {
    // A zero timeout makes sigtimedwait return at once: the number of a pending signal, which it
    // consumes, or -1 for none.
    const timespec none{};
    return sigtimedwait(&stops, nullptr, &none) > 0;
}

}  // namespace

int main(int argc, char** argv) {
    // An int, so that the range is checked before the value is narrowed to 16 bits: 70000 is
    // refused and does not wrap to 4464.
    int port = defaultPort;
    std::size_t mostPlayers = 1000;
    // A household, or a few phones behind one carrier's address, and not the whole server.
    std::size_t perAddress = 16;
    CLI::App command("The room server of Vesk's online race.", "vesk-rooms");
    command.add_option("--port", port, "The UDP port to listen on")->check(CLI::Range(1, 65535));
    command.add_option("--players", mostPlayers, "The most players at once")->check(CLI::Range(1, 4000));
    command.add_option("--per-address", perAddress, "The most players at once from one address")
        ->check(CLI::Range(1, 4000));
    CLI11_PARSE(command, argc, argv);

    // Done before the port opens, so a signal during the start is kept until the loop first asks.
    const sigset_t stops = blockStopSignals();
    std::unique_ptr<Endpoint> endpoint;
    try {
        endpoint = Endpoint::listen(static_cast<std::uint16_t>(port), mostPlayers, perAddress);
    } catch (const std::exception& failure) {
        spdlog::error("{}", failure.what());
        return 1;
    }
    // The callbacks hold a reference to the endpoint, which is declared earlier and so outlives
    // the service.
    RoomService service({.send = [&](RoomService::PeerId peer, std::vector<std::uint8_t> bytes,
                                     bool reliable) { endpoint->send(peer, bytes, reliable); },
                         .drop = [&](RoomService::PeerId peer) { endpoint->drop(peer); },
                         .note = [](const std::string& text) { spdlog::info("{}", text); }});
    spdlog::info("rooms of protocol version {} on port {}", protocolVersion, port);

    // The first poll may wait; the later ones only drain what is already there. The service then
    // ticks once per round, also when nothing arrived.
    while (!stopAsked(stops)) {
        // ms: a short wait keeps the streams prompt and the processor idle.
        for (auto event = endpoint->poll(5); event; event = endpoint->poll(0)) {
            switch (event->kind) {
                case Endpoint::Event::Kind::Connected: service.connected(event->peer, secondsNow()); break;
                case Endpoint::Event::Kind::Disconnected: service.disconnected(event->peer); break;
                case Endpoint::Event::Kind::Received:
                    service.receive(event->peer, event->bytes, secondsNow());
                    break;
            }
        }
        service.tick(secondsNow());
    }
    spdlog::info("stopping, with {} players in {} rooms", service.players(), service.rooms());
    // Comes last, while the endpoint still has its peers to tell.
    endpoint->close();
}
