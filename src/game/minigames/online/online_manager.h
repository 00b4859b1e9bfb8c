#pragma once

#include "engine/ui/label.h"
#include "game/career/level/level_manager.h"

namespace vesk {

/// Runs the online drag race beside the level manager: it finds or opens a room for two, lets the player pick
/// a car, makes it on both games, and starts the lights once the second car is there. Without an opponent, or
/// on a crowded server, it hands the scene back to the level manager for a race against the computer.
class GameManagerOnline final : public Component {
public:
    static constexpr int crowd = 20;       ///< players on the server beyond which the race is run offline
    static constexpr int joinRetries = 5;  ///< failed random joins before a room of its own
    static constexpr int roomNumbers = 10000, nickNumbers = 99999;

    bool reconnectIfFails = true;
    bool connectedWithThis = false;     ///< this manager opened the connection, and so acts on its events
    Ref<Node> SpawnPoint, SpawnPoint2;  ///< of the first car in the room, and of the second
    int aa = 0;                         ///< failed random joins
    Ref<Node> FinishOnline, FinishOffline;
    bool a = false;  ///< the crowd has sent the race offline
    int carNumb = 0;
    Ref<Node> sp;  ///< where the player's car stands

    void ConnectToServer();
    void Spawn(std::string carNumber);
    void CheckKol();
    void OnPhotonTimeReached();
    void OnPhotonMaxCccuReached();
    /// When the other player goes in mid-race. "lose" ends in a loss, anything else in a win.
    void OpponentLeft(std::string verdict);
    /// The rival has gone, or says nothing that could be true, before the race was decided: this game
    /// wins, once.
    void RivalGone();
    void RaceComputer();  ///< the way on from a notice that the rooms cannot be had

    COMPONENT(GameManagerOnline,
              FIELDS(reconnectIfFails, connectedWithThis, SpawnPoint, SpawnPoint2, aa, FinishOnline,
                     FinishOffline, a, carNumb, sp),
              OPERATIONS(ConnectToServer, Spawn, CheckKol, OnPhotonTimeReached, OnPhotonMaxCccuReached,
                         OpponentLeft, RaceComputer))

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void listen();
    void createRoom();
    void goOffline();
    void dropCars(bool opponentsToo);
    void disconnected();
    bool decided() const;  ///< the race is over, and its verdict known
    Sequence opponentLeft(bool lose);

    Ref<GameManager> level_;
    Ref<Node> camera_, connecting_, picker_, notice_;
    bool rivalCame_ = false, rivalGone_ = false;
};

/// The waiting screen's clock. The count it shows is only there to look at: the wait ends after `a` seconds.
class CountDown final : public Component {
public:
    Ref<Label> myLabel;
    float myTimer = 20;  ///< s, as shown
    float myTimer2 = 0;  ///< s waited
    float a = 0;         ///< s to wait, from 30 to 60
    Ref<GameManagerOnline> GM;

    COMPONENT(CountDown, FIELDS(myLabel, myTimer, myTimer2, a))

private:
    void onStart() override;
    void onUpdate() override;
};

/// Removes its restart button from the online race, where a race cannot be run again alone.
class RemoveRestart final : public Component {
public:
    COMPONENT(RemoveRestart)

private:
    void onCreate() override;
};

/// On the online start lights: once they come, on either game, nobody waits any longer.
class RemoveWaitingOpponent final : public Component {
public:
    COMPONENT(RemoveWaitingOpponent)

private:
    void onStart() override;
};

/// The networked car for a car number: "CHR" for 1 to "atv" for 9; any other text stays as it is.
std::string networkedCarName(const std::string& carNumber);

}  // namespace vesk
