#pragma once

#include "engine/platform/room_client.h"
#include "engine/scene/game.h"

namespace vesk {

/// The values of one state, written by an object's owner and read in the same order by every copy. A read of
/// the wrong kind, or past the end, gives a zero and spoils the whole state.
class PhotonStream {
public:
    PhotonStream() = default;  ///< for writing
    explicit PhotonStream(const rooms::Values& received) : values_(received), writing_(false) {}

    bool IsWriting() const { return writing_; }
    bool ok() const { return ok_ && (writing_ || next_ == values_.size()); }
    const rooms::Values& values() const { return values_; }

    void SendNext(float value) { values_.emplace_back(value); }
    void SendNext(int value) { values_.emplace_back(std::int32_t{value}); }
    void SendNext(bool value) { values_.emplace_back(value); }
    void SendNext(Vec3 value) { values_.emplace_back(rooms::Vec3f{value.x, value.y, value.z}); }
    void SendNext(Quat value) { values_.emplace_back(rooms::Quatf{value.x, value.y, value.z, value.w}); }

    void ReceiveNext(float& value) { value = take<float>(); }
    void ReceiveNext(int& value) { value = take<std::int32_t>(); }
    void ReceiveNext(bool& value) { value = take<bool>(); }
    void ReceiveNext(Vec3& value) {
        const auto v = take<rooms::Vec3f>();
        value = {v[0], v[1], v[2]};
    }
    void ReceiveNext(Quat& value) {
        const auto q = take<rooms::Quatf>();
        value = ok_ ? normalize(Quat(q[3], q[0], q[1], q[2])) : Quat(1, 0, 0, 0);
    }

    /// Reads the rest of the state into these, and changes none of them unless it fits them all.
    template <class... T>
    bool ReceiveAll(T&... values) {
        std::tuple<T...> heard;
        std::apply([&](auto&... each) { (ReceiveNext(each), ...); }, heard);
        if (!ok()) return false;
        std::tie(values...) = heard;
        return true;
    }

private:
    template <class T>
    T take() {
        const T* found = next_ < values_.size() ? std::get_if<T>(&values_[next_]) : nullptr;
        ++next_;
        ok_ = ok_ && found;
        return found ? *found : T{};
    }

    rooms::Values values_;
    std::size_t next_ = 0;
    bool writing_ = true, ok_ = true;
};

/// A component that carries its object's state from the owner to the copies. A copy keeps what it read only
/// when the stream is still `ok()` after reading.
class Streamed {
public:
    virtual ~Streamed() = default;
    virtual void OnPhotonSerializeView(PhotonStream& stream) = 0;
};

/// Makes its object one and the same on every game in the room. Objects of the scene have numbers below 1000
/// and belong to the room's first player; the others belong to whoever made them.
class PhotonView final : public Component {
public:
    enum class ViewSynchronization { Off, Unreliable, UnreliableOnChange };

    int viewID = 0;
    ViewSynchronization synchronization = ViewSynchronization::UnreliableOnChange;

    bool IsMine() const;
    bool isSceneView() const { return viewID > 0 && viewID < rooms::viewsPerActor; }

    COMPONENT(PhotonView, FIELDS(viewID, synchronization))

private:
    friend class PhotonNetworkScene;
    rooms::Values lastSent_;
};

/// Brings the room's objects into the scene and keeps their streams flowing. It sits beside the online
/// manager.
class PhotonNetworkScene final : public Component {
public:
    /// Objects of the room at once: each player's six, and the scene's own.
    static constexpr std::size_t mostViews = 16;

    float sendRate = 20;  ///< states a second of each streamed object

    /// Makes a car ("CHR" to "atv"), the start lights or the finish marker here and on the other games.
    /// Nothing outside a room, or for any other name.
    Ref<Node> Instantiate(const std::string& name, Vec3 position, Quat rotation);
    /// Only the owner may; the others lose it too.
    void Destroy(Node& object);

    static Ref<PhotonNetworkScene> of(const Scene& scene) { return scene.find<PhotonNetworkScene>(); }

    COMPONENT(PhotonNetworkScene, FIELDS(sendRate))

private:
    void onCreate() override;
    void onLateUpdate() override;
    Node& make(const std::string& name, int view, Vec3 position, Quat rotation);
    Ref<PhotonView> viewNumbered(int view) const;
    void receive(int view, const rooms::Values& values);
    void sendStates();

    float sinceSent_ = 0;
    double lastSent_ = -1e9;  ///< s on the rooms' clock
};

}  // namespace vesk
