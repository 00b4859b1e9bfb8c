/*
 * Takes one player from connecting to the room server through a networked drag race, or hands the
 * scene to the level manager for a race against the computer. Room events registered at creation
 * drive the first part: lobby, random room, car picker. Spawn then makes the player's car, and the
 * number of cars in the scene decides between waiting and starting the lights. The waiting clock,
 * a crowded server and RaceComputer lead offline; there this component disables itself and enables
 * the level manager. A rival's leaving before the result is known ends the race through a timed
 * sequence.
 */
#include "game/minigames/online/online_manager.h"

#include "engine/core/text.h"
#include "game/career/level/start_lights.h"
#include "game/common/car_identity.h"
#include "game/common/scene_change.h"
#include "game/minigames/online/drag_finishes.h"
#include "game/minigames/online/network_view.h"
#include "game/vehicle/camera/vehicle_camera.h"
#include "game/vehicle/controller/endings.h"

namespace vesk {
namespace {

RoomClient& roomsOf(const Component& component) { return component.game().shared<RoomClient>(); }

void disconnectIfConnected(RoomClient& rooms) {
    if (rooms.connected()) rooms.disconnect();
}

std::string noticeText(const RoomClient& rooms) {
    // A refusal shows the client's own text unchanged; endings other than the first two fall
    // through to the general message.
    switch (rooms.ending()) {
        case RoomClient::Ending::Unreachable:
            return fmt::format("The room server {} cannot be reached.", rooms.address);
        case RoomClient::Ending::Refused: return rooms.endingText();
        default: return "The connection to the room server was lost.";
    }
}

}  // namespace

std::string networkedCarName(const std::string& carNumber) {
    static constexpr std::array<const char*, 9> names{"CHR",  "tiguan", "xtrail", "q8", "escalade",
                                                      "voge", "rap",    "lambo",  "atv"};
    // Text that is no number becomes 0, which fails the range test and so comes back unchanged.
    // "3" picks names[2], "xtrail", while "12" stays "12".
    const int number = parseNumber<int>(carNumber).value_or(0);
    return number >= 1 && number <= 9 ? names[number - 1] : carNumber;
}

void GameManagerOnline::onCreate() {
    level_ = GameManager::of(scene());
    // The handlers are in place before onStart opens the connection they answer to.
    listen();
}

void GameManagerOnline::onStart() {
    RoomClient& rooms = roomsOf(*this);
    const bool ready = rooms.connectedAndReady();
    // With reconnectIfFails off, a manager that finds no ready connection stays idle. In the other
    // cases an existing connection is closed first, so that the new one belongs to this manager.
    if (!reconnectIfFails && !ready) return;
    disconnectIfConnected(rooms);
    ConnectToServer();
}

void GameManagerOnline::ConnectToServer() {
    log().info("Connecting To Photon Server");
    // Set before connecting, because the lobby and room handlers ignore events while it is false.
    connectedWithThis = true;
    RoomClient& rooms = roomsOf(*this);
    rooms.address = game().options.rooms;
    rooms.setNickName("NewPlayer" + std::to_string(random().range(0, nickNumbers)));
    rooms.connectUsingSettings();
    // A second attempt keeps a connecting screen that is still up instead of stacking another on
    // it.
    if (!connecting_) connecting_ = scene().instantiate("CanvasConnecting");
}

void GameManagerOnline::listen() {
    RoomClient& rooms = roomsOf(*this);
    rooms.OnConnectedToMaster.connect(*this, [this, &rooms] {
        if (!connectedWithThis) return;
        log().info("Connected to master server");
        log().info("Entering to lobby");
        rooms.joinLobby();
    });
    rooms.OnJoinedLobby.connect(*this, [this, &rooms] {
        if (!connectedWithThis) return;
        log().info("Entered to lobby");
        rooms.joinRandomRoom();
    });
    rooms.OnJoinRandomFailed.connect(*this, [this, &rooms] {
        if (!connectedWithThis) return;
        log().info("OnJoinRandomFailed");
        // The first five failures, with aa from 0 to 4, try a random room again; the sixth finds
        // aa at 5 and opens a room.
        if (aa < joinRetries) {
            log().info("OsssssssssssssssssssssssssssssssssssssssssssssssssssssnCreateRoomFailed");
            rooms.joinRandomRoom();
        } else {
            log().info("OnCreateRoomFailedcccccccccccccccccccccc");
            createRoom();
        }
        ++aa;
    });
    rooms.OnCreateRoomFailed.connect(*this, [this] {
        log().info("OnCreateRoomFailed");
        // Trying again draws a new random number, so the next attempt will most likely carry
        // another name.
        createRoom();
    });
    rooms.OnJoinedRoom.connect(*this, [this, &rooms] {
        if (!connectedWithThis) return;
        if (connecting_) connecting_->destroy();
        picker_ = scene().instantiate("CanvasStartGarage");
        log().info("Joined Room");
        // The second player to come in hides the room, which is full at two.
        if (rooms.playerList().size() == 2) rooms.setRoomVisible(false);
    });
    // Whatever the rival made, its car or the lights, means that the race has begun for this game too.
    rooms.OnInstantiated.connect(*this, [this](const RoomClient::NetObject&) { rivalCame_ = true; });
    // A player who leaves before making anything in this scene gives no win, since rivalCame_ is
    // still false.
    rooms.OnPlayerLeftRoom.connect(*this, [this](int) {
        if (enabled() && rivalCame_) RivalGone();
    });
    rooms.OnDisconnected.connect(*this, [this](RoomClient::Ending) {
        // A lost connection brings up the notice only while this manager is in charge and the
        // result is still open.
        if (enabled() && connectedWithThis && !decided()) disconnected();
    });
}

void GameManagerOnline::createRoom() {
    roomsOf(*this).createRoom("Room" + std::to_string(random().range(0, roomNumbers)),
                              {.isVisible = true, .isOpen = true, .maxPlayers = 2});
}

void GameManagerOnline::Spawn(std::string carNumber) {
    PhotonNetworkScene& network = *PhotonNetworkScene::of(scene());
    // Exactly one car in the scene puts this one on the second point; with none, or with several,
    // it takes the first.
    sp = scene().findAll<KVT_CarControllerV3>().size() == 1 ? SpawnPoint2 : SpawnPoint;
    // Picking again replaces the player's own networked car and leaves the rival's alone.
    dropCars(false);
    const Ref<Node> car = network.Instantiate(networkedCarName(carNumber), sp->position(), sp->rotation());
    if (!car) return;
    if (const Ref<Node> flight = scene().findTagged("tempCamera")) flight->destroy();
    if (camera_) camera_->destroy();
    camera_ = scene().instantiate("KVTCamera");
    car->setTag("Player");
    KVT_CarControllerV3& controller = *car->get<KVT_CarControllerV3>();
    // The car is made without control, so it cannot drive off while the player waits or the lights
    // run.
    controller.canControl = false;
    if (const Ref<KVT_Camera> camera = camera_->get<KVT_Camera>()) camera->SetTarget(controller);
    CheckKol();
}

void GameManagerOnline::CheckKol() {
    // The new car is already counted here. The first player therefore sees one car and gets a
    // local waiting screen; the second sees two and makes the lights through the network, so that
    // both games have them.
    if (scene().findAll<KVT_CarControllerV3>().size() > 1)
        PhotonNetworkScene::of(scene())->Instantiate("CanvasStartSvetoforOnline", Vec3(-100), sp->rotation());
    else
        scene().instantiate("CanvasWaitOpp");
}

void GameManagerOnline::onUpdate() {
    // The limit itself still counts as fine: 20 players race online, 21 do not. The flag keeps the
    // switch from running twice.
    if (a || roomsOf(*this).countOfPlayers() <= crowd) return;
    OnPhotonMaxCccuReached();
    a = true;
}

void GameManagerOnline::OnPhotonTimeReached() {
    // The car's number has to be read before goOffline removes the car. Without a tagged car the
    // race goes on with car 1.
    const auto car = scene().findTagged<CarIdentity>("Player");
    carNumb = car ? car->carNumber : 1;
    goOffline();
    level_->tempDriverOnline = carNumb;
    level_->online = false;
    if (camera_) camera_->destroy();
    // The level manager is enabled before it is asked to make the same car again for the offline
    // race.
    level_->setEnabled(true);
    level_->SpawnPcar(std::to_string(carNumb));
    setEnabled(false);
}

void GameManagerOnline::OnPhotonMaxCccuReached() {
    goOffline();
    // What the online race had begun would stand in the way of the race against the computer.
    for (const Ref<Node>& waiting : scene().findAllTagged("waitingOpponent")) waiting->destroy();
    for (const Ref<Node>& screen : {picker_, camera_, connecting_, notice_})
        if (screen) screen->destroy();
    level_->online = false;
    level_->setEnabled(true);
    setEnabled(false);
}

void GameManagerOnline::RaceComputer() { OnPhotonMaxCccuReached(); }

/// The networked cars go with the room.
void GameManagerOnline::goOffline() {
    // The player's own cars are destroyed through the network, so they go before the connection is
    // closed.
    dropCars(true);
    disconnectIfConnected(roomsOf(*this));
    FinishOnline->setActive(false);
    FinishOffline->setActive(true);
}

void GameManagerOnline::dropCars(bool opponentsToo) {
    PhotonNetworkScene& network = *PhotonNetworkScene::of(scene());
    for (const auto& car : scene().findAll<KVT_CarControllerV3>()) {
        // Cars without a network view are left untouched. The player's own are removed for the
        // whole room, the rival's only from this scene, and only on request.
        const Ref<PhotonView> view = car->node().get<PhotonView>();
        if (view && view->IsMine())
            network.Destroy(car->node());
        else if (view && opponentsToo)
            car->node().destroy();
    }
}

bool GameManagerOnline::decided() const {
    const auto line = FinishOnline->get<FinishDragOnline>();
    // An ended level is not enough while the online finish line is unsettled: a rival who leaves
    // in that gap still counts as gone.
    return level_->ended && (!line || line->settled());
}

void GameManagerOnline::disconnected() {
    if (connecting_) connecting_->destroy();
    for (const Ref<Node>& waiting : scene().findAllTagged("waitingOpponent")) waiting->destroy();
    // A repeated loss replaces the notice, so there is one at a time.
    if (notice_) notice_->destroy();
    notice_ = scene().instantiate("CanvasRoomsLost");
    if (const Ref<Node> text = notice_->find("Text")) text->get<Label>()->setText(noticeText(roomsOf(*this)));
}

void GameManagerOnline::OpponentLeft(std::string verdict) { start(opponentLeft(verdict == "lose")); }

void GameManagerOnline::RivalGone() {
    // The decided test comes first, so a late leaving does not even set the flag; after that the
    // exchange lets a single call through.
    if (decided() || std::exchange(rivalGone_, true)) return;
    // The race is decided: neither the car picker, the lights, the wait nor the controls may go on to give
    // one that nobody runs, nor the pause or the engine key act while the leaving is shown.
    if (const auto line = FinishOnline->get<FinishDragOnline>()) line->giveUp();
    removeControls(scene());
    if (picker_) picker_->destroy();
    for (const auto& lights : scene().findAll<ActivateSvetoforr>()) lights->node().destroy();
    for (const Ref<Node>& waiting : scene().findAllTagged("waitingOpponent")) waiting->destroy();
    OpponentLeft("win");
}

// Shows the leaving step by step. A win takes 0.5 + 1 + 2 + 2.5 = 6 seconds until the cars are
// removed, a loss 4, as it skips the two-second wait. The cars are looked up afresh after each
// wait, because some may have gone meanwhile.
Sequence GameManagerOnline::opponentLeft(bool lose) {
    if (const Ref<Node> camera = scene().findTagged("PlayerCamera")) {
        if (const Ref<KVT_Camera> view = camera->get<KVT_Camera>()) {
            view->SetToTPS();
            view->RemoveTarget();
        }
        // Detached, the camera no longer hangs on a parent that could take it along when removed.
        camera->setParent(nullptr);
    }
    co_await seconds(0.5f);
    for (const auto& car : scene().findAll<KVT_CarControllerV3>()) car->brakeInput = 0.01f;
    co_await seconds(1);
    level_->canStartNow = false;  // or the stream would give the car back
    for (const auto& car : scene().findAll<KVT_CarControllerV3>()) {
        car->canControl = false;
        car->brakeInput = 1;
    }
    if (lose) {
        scene().instantiate("UIRootEndLevelRaceLOOSE");
    } else {
        scene().instantiate("CanvasOppDisconnected");
        co_await seconds(2);
        if (const auto line = FinishOnline->get<FinishDragOnline>()) line->Pdisconnected();
    }
    co_await seconds(2.5f);
    for (const auto& car : scene().findAll<KVT_CarControllerV3>()) car->node().destroy();
}

void CountDown::onStart() {
    a = random().range(30.f, 60.f);
    GM = scene().findTagged<GameManagerOnline>("GameManager");
}

void CountDown::onUpdate() {
    if (myTimer > 0) {
        myTimer -= dt();
        myLabel->setText(std::to_string(std::max(0, static_cast<int>(myTimer))));
    }
    // The shown count starts again from 10 whenever it runs below zero, while myTimer2 alone ends
    // the wait. With a at 45, the label runs down from 20, then from 10 again and again, and stops
    // partway through a count.
    if (myTimer < 0) myTimer = 10;
    if (myTimer2 < a) {
        myTimer2 += dt();
        return;
    }
    if (GM) GM->OnPhotonTimeReached();
    node().root().destroy();
}

void RemoveRestart::onCreate() {
    const Ref<GameManager> level = GameManager::of(scene());
    // The flag is read once, at creation, so the level must be marked online before this button is
    // made.
    if ((level && level->online) || scene().name() == scenes::miniGame(6)) node().destroy();
}

void RemoveWaitingOpponent::onStart() {
    for (const Ref<Node>& waiting : scene().findAllTagged("waitingOpponent")) waiting->destroy();
}

}  // namespace vesk
