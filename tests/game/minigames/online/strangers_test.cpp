#include "rooms/endpoint.h"
#include "support/online_race.h"

namespace vesk {
namespace {

using namespace rooms;
using Clock = std::chrono::steady_clock;

/// Other programs on the server, each on a loopback address of its own or all on one. They keep their links
/// and race no one: they say nothing, or only hello, or take a room of one that nobody else may join. A link
/// that ends is opened again at once, as a flood would.
class Strangers {
public:
    enum class Manner { Silent, Greet, TakeRoom };

    Strangers(std::uint16_t port, Manner manner, int count, int addresses) : port_(port), manner_(manner) {
        for (int i = 0; i < count; ++i)
            strangers_.push_back({.from = fmt::format("127.0.0.{}", 2 + i % addresses)});
        for (Stranger& each : strangers_) open(each);
        thread_ = std::thread([this] { run(); });
    }
    ~Strangers() {
        running_ = false;
        thread_.join();
    }

    int connected() const { return connected_; }
    /// Those who are where their manner takes them: linked, greeted, or in a room.
    int settled() const { return settled_; }
    /// Links that the server ended once they were open.
    int dropped() const { return dropped_; }

private:
    struct Stranger {
        std::string from;
        std::unique_ptr<Endpoint> link;
        bool open = false, welcomed = false, inRoom = false;
    };

    void open(Stranger& stranger) const {
        stranger.link = Endpoint::connect("127.0.0.1", port_, stranger.from);
        stranger.open = stranger.welcomed = stranger.inRoom = false;
    }

    void run() {
        while (running_) {
            for (std::size_t i = 0; i < strangers_.size(); ++i)
                for (auto event = strangers_[i].link->poll(); event; event = strangers_[i].link->poll())
                    if (!handle(strangers_[i], i, *event)) break;
            connected_ = static_cast<int>(std::ranges::count_if(strangers_, &Stranger::open));
            settled_ = static_cast<int>(std::ranges::count_if(strangers_, [&](const Stranger& each) {
                return manner_ == Manner::Silent  ? each.open
                       : manner_ == Manner::Greet ? each.welcomed
                                                  : each.inRoom;
            }));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the server's time is real
        }
    }

    /// False once the link has been opened anew.
    bool handle(Stranger& stranger, std::size_t number, const Endpoint::Event& event) {
        switch (event.kind) {
            case Endpoint::Event::Kind::Connected:
                stranger.open = true;
                if (manner_ != Manner::Silent) send(stranger, Hello{.nickname = "Stranger"});
                return true;
            case Endpoint::Event::Kind::Disconnected:
                if (stranger.open) ++dropped_;
                open(stranger);
                return false;
            case Endpoint::Event::Kind::Received: {
                const auto message = decodeToClient(event.bytes);
                if (message && std::holds_alternative<Welcome>(*message)) {
                    stranger.welcomed = true;
                    if (manner_ == Manner::TakeRoom)
                        send(stranger, CreateRoom{.name = fmt::format("Stranger{}", number),
                                                  .maxPlayers = 1,
                                                  .visible = false});
                }
                if (message && std::holds_alternative<JoinedRoom>(*message)) stranger.inRoom = true;
                return true;
            }
        }
        return true;
    }

    static void send(Stranger& stranger, const ToServer& message) {
        stranger.link->send(0, encode(message), true);
    }

    std::uint16_t port_;
    Manner manner_;
    std::vector<Stranger> strangers_;
    std::atomic<int> connected_ = 0, settled_ = 0, dropped_ = 0;
    std::atomic<bool> running_ = true;
    std::thread thread_;
};

/// Waits in real time, as the server lives in it, until the condition holds or the time is up.
bool within(Clock::duration time, const std::function<bool()>& condition) {
    for (const auto deadline = Clock::now() + time; !condition();) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void expectAWinAndALoss(Racer& winner, Racer& loser) {
    EXPECT_EQ(winner.player.find("CanvasFinishMG4/Title").get<Label>()->shown(), "YOU WON");
    EXPECT_EQ(loser.player.find("CanvasFinishMG4/Title").get<Label>()->shown(), "YOU LOST");
}

TEST(OnlineStrangers, SilentLinksFromOneAddressLeaveRoomForAnHonestPair) {
    constexpr int places = 24;
    RoomServer server({"--players", std::to_string(places)});
    Strangers silent(server.port, Strangers::Manner::Silent, places, 1);
    ASSERT_TRUE(within(std::chrono::seconds(10), [&] { return silent.settled() >= places / 3; }));
    // Left unbounded, the rest come in a moment later.
    within(std::chrono::seconds(1), [&] { return silent.connected() == places; });

    Racer winner(server.address()), loser(server.address());
    ASSERT_NO_FATAL_FAILURE(raceToTheFinish(winner, loser));
    expectAWinAndALoss(winner, loser);
    // A link that says nothing is sent away within seconds.
    EXPECT_TRUE(within(std::chrono::seconds(10), [&] { return silent.dropped() > 0; }));
}

/// More strangers than make a crowd, each from an address of its own.
class OnlineCrowd : public testing::Test {
protected:
    void gather(Strangers::Manner manner) {
        crowd.emplace(server.port, manner, size, size);
        ASSERT_TRUE(within(std::chrono::seconds(10), [&] { return crowd->settled() == size; }));
    }

    static constexpr int size = GameManagerOnline::crowd + 1;
    RoomServer server;
    std::optional<Strangers> crowd;
};

TEST_F(OnlineCrowd, MoreThanTwentyInRoomsSendTheRaceOffline) {
    ASSERT_NO_FATAL_FAILURE(gather(Strangers::Manner::TakeRoom));
    Racer racer(server.address());
    racer.enter();
    ASSERT_TRUE(awaitNetwork({&racer}, [&] { return !racer.scene().find<GameManagerOnline>()->enabled(); }));
    EXPECT_FALSE(racer.level().online);
    EXPECT_FALSE(racer.rooms().connected());
    ASSERT_TRUE(runUntil(
        {&racer}, [&] { return racer.player.canTap("CanvasStartGarage/1"); }, 5));
    racer.player.tap("CanvasStartGarage/1");
    EXPECT_TRUE(runUntil(
        {&racer}, [&] { return racer.sees("tag:Opponent") && racer.level().canStartNow; }, 10));
}

TEST_F(OnlineCrowd, MoreThanTwentyOutsideRoomsLeaveThePairToRace) {
    ASSERT_NO_FATAL_FAILURE(gather(Strangers::Manner::Greet));
    Racer winner(server.address()), loser(server.address());
    ASSERT_NO_FATAL_FAILURE(lineUp(winner, loser));
    // The counts come within a second of the pair's coming, and name only the two.
    ASSERT_TRUE(awaitNetwork({&winner, &loser}, [&] {
        return winner.rooms().countOfPlayers() == 2 && loser.rooms().countOfPlayers() == 2;
    }));
    raceFromTheLine(winner, loser);
    expectAWinAndALoss(winner, loser);
}

}  // namespace
}  // namespace vesk
