// rooms_load: pairs of players who race on a room server, for a while, to see what the server spends on them.
#include <chrono>
#include <thread>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "rooms/endpoint.h"
#include "rooms/protocol.h"

namespace {

using namespace vesk::rooms;
using Clock = std::chrono::steady_clock;

/// One player: it says hello, takes a room, makes its car and streams its state.
struct Player {
    std::unique_ptr<Endpoint> link;
    int number = 0;
    std::int32_t actor = 0;
    bool inRoom = false;

    void handle(const ToClient& message) {
        if (std::holds_alternative<Welcome>(message)) send(JoinLobby{});
        if (std::holds_alternative<JoinedLobby>(message))
            send(number % 2 ? ToServer{JoinRandom{}}
                            : ToServer{CreateRoom{.name = fmt::format("Room{}", number)}});
        if (std::holds_alternative<JoinRandomFailed>(message)) send(JoinRandom{});
        if (const auto* joined = std::get_if<JoinedRoom>(&message)) {
            actor = joined->actor;
            inRoom = true;
            send(Instantiate{.view = actor * viewsPerActor + 1, .name = "CHR"});
        }
    }
    void stream(float time) {
        if (!inRoom) return;
        Values values(7, 1.f);
        values.insert(values.end(), {std::int32_t{2}, std::int32_t{1}, false, true, Vec3f{0, 0.5f, time * 20},
                                     Quatf{0, 0, 0, 1}, Vec3f{0, 0, 20}});
        send(State{.view = actor * viewsPerActor + 1, .values = std::move(values)}, false);
    }
    void send(const ToServer& message, bool reliable = true) { link->send(0, encode(message), reliable); }
};

}  // namespace

int main(int argc, char** argv) {
    std::string host = "127.0.0.1";
    int port = defaultPort, clients = 200;
    double seconds = 20, rate = 20;
    CLI::App command("Races pairs of players on a room server.", "rooms_load");
    command.add_option("--host", host);
    command.add_option("--port", port)->check(CLI::Range(1, 65535));
    command.add_option("--clients", clients)->check(CLI::Range(2, 4000));
    command.add_option("--seconds", seconds, "How long they stream");
    command.add_option("--rate", rate, "States a second from each");
    CLI11_PARSE(command, argc, argv);

    std::vector<Player> players(clients);
    for (int i = 0; i < clients; ++i) {
        players[i].number = i;
        players[i].link = Endpoint::connect(host, static_cast<std::uint16_t>(port));
        // The odd ones look for the room that the even one before them opened.
        if (i % 2 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const auto start = Clock::now();
    auto nextState = start;
    while (Clock::now() - start < std::chrono::duration<double>(seconds)) {
        for (Player& player : players)
            for (auto event = player.link->poll(); event; event = player.link->poll()) {
                if (event->kind == Endpoint::Event::Kind::Connected) player.send(Hello{.nickname = "Load"});
                if (event->kind != Endpoint::Event::Kind::Received) continue;
                if (const auto message = decodeToClient(event->bytes)) player.handle(*message);
            }
        if (Clock::now() >= nextState) {
            const float time = std::chrono::duration<float>(Clock::now() - start).count();
            for (Player& player : players) player.stream(time);
            nextState += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1 / rate));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const auto inRooms = std::ranges::count_if(players, [](const Player& each) { return each.inRoom; });
    fmt::print("{} of {} players streamed in rooms for {} s\n", inRooms, clients, seconds);
    for (Player& player : players) player.link->close(0);
}
