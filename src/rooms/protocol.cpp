/*
 * Converts the messages between game and server to bytes and back. A message is one byte for its
 * kind, the index in its variant, followed by its fields in the order that the fields overloads
 * list them. encode runs that list through a Writer and the decoders run the same list through a
 * Reader, so the two cannot drift apart. The Reader treats its input as possibly malformed and
 * remembers the first failure, and a message counts only if it was read without one and to its
 * last byte.
 */
#include "rooms/protocol.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace vesk::rooms {
namespace {

constexpr float largestNumber = 1e6f;  // no pose or input of the game comes near it

bool sensible(float number) { return std::isfinite(number) && std::abs(number) <= largestNumber; }

bool sensible(const Quatf& rotation) {
    // This is the squared length, so the limits accept lengths between 0.5 and 2. All zeros fail,
    // as they cannot be normalised.
    const float length = rotation[0] * rotation[0] + rotation[1] * rotation[1] + rotation[2] * rotation[2] +
                         rotation[3] * rotation[3];
    return length > 0.25f && length < 4;  // far from a rotation cannot be made one
}

bool printable(std::string_view text) {
    // Bytes above 127 fail whether char is signed or not: they are either below the space or above
    // the tilde.
    return std::ranges::all_of(text, [](char each) { return each >= ' ' && each <= '~'; });
}

/// Little-endian, whatever the machine.
class Writer {
public:
    explicit Writer(std::uint8_t kind) { bytes_.push_back(kind); }

    void put(std::uint8_t value) { bytes_.push_back(value); }
    void put(bool value) { put(std::uint8_t{value}); }
    void put(std::uint16_t value) { putBytes(value, 2); }
    void put(std::uint32_t value) { putBytes(value, 4); }
    void put(std::int32_t value) { putBytes(static_cast<std::uint32_t>(value), 4); }
    void put(float value) { putBytes(std::bit_cast<std::uint32_t>(value), 4); }
    template <std::size_t N>
    void put(const std::array<float, N>& values) {
        for (const float each : values) put(each);
    }
    void put(const std::string& text) {
        // Longer text is cut here, because the reader refuses a length above longestText.
        const std::size_t length = std::min(text.size(), longestText);
        put(static_cast<std::uint8_t>(length));
        bytes_.insert(bytes_.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length));
    }
    void put(const Pose& pose) {
        put(pose.position);
        put(pose.rotation);
    }
    void put(const Values& values) {
        // The count and the loop use the same limit; otherwise the reader would take surplus
        // values for the next field.
        put(static_cast<std::uint8_t>(std::min(values.size(), mostValues)));
        for (std::size_t i = 0; i < std::min(values.size(), mostValues); ++i) {
            // The variant's index goes first and tells the reader which type follows.
            put(static_cast<std::uint8_t>(values[i].index()));
            std::visit([&](const auto& value) { put(value); }, values[i]);
        }
    }
    void put(const std::vector<std::int32_t>& numbers) {
        // The count is a single byte, so numbers after the 255th are left out.
        put(static_cast<std::uint8_t>(std::min<std::size_t>(numbers.size(), 255)));
        for (std::size_t i = 0; i < std::min<std::size_t>(numbers.size(), 255); ++i) put(numbers[i]);
    }

    // Empties the writer, so it is the last call on it.
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    void putBytes(std::uint32_t value, int count) {
        // Lowest byte first: 0x1234 in two bytes is written as 0x34, 0x12.
        for (int i = 0; i < count; ++i) bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }

    std::vector<std::uint8_t> bytes_;
};

/// Reads what `Writer` wrote. Once anything is amiss it stays failed, and every later read gives zero.
class Reader {
public:
    // Holds a view and not a copy, so the bytes must outlive the reader.
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool ok() const { return ok_; }
    // Bytes left over make a message invalid, just like missing ones.
    bool finished() const { return ok_ && at_ == bytes_.size(); }

    void get(std::uint8_t& value) { value = static_cast<std::uint8_t>(getBytes(1)); }
    void get(bool& value) {
        const std::uint32_t byte = getBytes(1);
        // Any byte but 0 and 1 is an error, so a bool has one encoding.
        ok_ = ok_ && byte <= 1;
        value = byte == 1;
    }
    void get(std::uint16_t& value) { value = static_cast<std::uint16_t>(getBytes(2)); }
    void get(std::uint32_t& value) { value = getBytes(4); }
    void get(std::int32_t& value) { value = static_cast<std::int32_t>(getBytes(4)); }
    void get(float& value) {
        value = std::bit_cast<float>(getBytes(4));
        ok_ = ok_ && sensible(value);
        // Clears NaN, infinity and oversized numbers too, so that none of them gets past a failed
        // read.
        if (!ok_) value = 0;
    }
    template <std::size_t N>
    void get(std::array<float, N>& values) {
        for (float& each : values) get(each);
    }
    void get(std::string& text) {
        std::uint8_t length = 0;
        get(length);
        // The length is compared with the remaining bytes before anything is copied; on failure
        // the text stays as it was.
        ok_ = ok_ && length <= longestText && at_ + length <= bytes_.size();
        if (!ok_) return;
        text.assign(reinterpret_cast<const char*>(bytes_.data() + at_), length);
        at_ += length;
        // ok_ is known to be true here, so plain assignment cannot hide an earlier failure.
        ok_ = printable(text);
    }
    void get(Pose& pose) {
        get(pose.position);
        get(pose.rotation);
        ok_ = ok_ && sensible(pose.rotation);
    }
    void get(Values& values) {
        std::uint8_t count = 0;
        get(count);
        // Refused before the loop, so a large count cannot make the list grow.
        ok_ = ok_ && count <= mostValues;
        for (std::uint8_t i = 0; ok_ && i < count; ++i) {
            std::uint8_t kind = 0;
            get(kind);
            // Must come before valueOfKind, whose default would turn an unknown kind into a Quatf.
            if (kind >= std::variant_size_v<Value>) ok_ = false;
            if (!ok_) return;
            values.push_back(valueOfKind(kind));
            // The new element already holds the right type, so visit picks the get that fills it
            // in place.
            std::visit([&](auto& value) { get(value); }, values.back());
        }
    }
    void get(std::vector<std::int32_t>& numbers) {
        std::uint8_t count = 0;
        get(count);
        // Stops at the first failure: a count of 255 with two numbers behind it ends at the third.
        for (std::uint8_t i = 0; ok_ && i < count; ++i) get(numbers.emplace_back());
    }

private:
    static Value valueOfKind(std::uint8_t kind) {
        // These numbers have to follow the order of the alternatives in Value, because the writer
        // sends its index.
        switch (kind) {
            case 0: return 0.f;
            case 1: return std::int32_t{};
            case 2: return false;
            case 3: return Vec3f{};
            default: return Quatf{};
        }
    }

    std::uint32_t getBytes(int count) {
        // Checked before any byte is taken, so a failed read does not move the position.
        ok_ = ok_ && at_ + static_cast<std::size_t>(count) <= bytes_.size();
        if (!ok_) return 0;
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) value |= std::uint32_t{bytes_[at_++]} << (8 * i);
        return value;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

// Each message lists its fields once, for both directions.
void fields(auto& io, Hello& m) { io(m.version, m.nickname); }
// A message without fields is its kind byte alone, and the decoder refuses one with anything after
// it.
void fields(auto&, JoinLobby&) {}
void fields(auto&, JoinRandom&) {}
void fields(auto& io, CreateRoom& m) { io(m.name, m.maxPlayers, m.visible, m.open); }
void fields(auto& io, SetVisible& m) { io(m.visible); }
void fields(auto& io, Instantiate& m) { io(m.view, m.name, m.pose); }
void fields(auto& io, Destroy& m) { io(m.view); }
void fields(auto& io, State& m) { io(m.view, m.values); }
void fields(auto& io, Welcome& m) { io(m.version); }
void fields(auto& io, Refused& m) { io(m.reason); }
void fields(auto&, JoinedLobby&) {}
void fields(auto&, JoinRandomFailed&) {}
void fields(auto&, CreateRoomFailed&) {}
void fields(auto& io, JoinedRoom& m) { io(m.name, m.actor, m.master, m.players); }
void fields(auto& io, PlayerJoined& m) { io(m.actor); }
void fields(auto& io, PlayerLeft& m) { io(m.actor, m.master); }
void fields(auto& io, Counts& m) { io(m.room, m.service); }
void fields(auto& io, Instantiated& m) { io(m.view, m.owner, m.name, m.pose); }
void fields(auto& io, Destroyed& m) { io(m.view); }

template <class Variant>
std::vector<std::uint8_t> encodeAny(const Variant& message) {
    // The order of alternatives in the variant is therefore part of the protocol: inserting one in
    // the middle renumbers those after it.
    Writer writer(static_cast<std::uint8_t>(message.index()));
    // Works on a copy because fields takes its message by plain reference, as reading needs to
    // fill it.
    std::visit(
        [&](auto copy) {
            // The comma fold runs from left to right, which keeps the fields in their listed
            // order.
            auto io = [&](auto&... values) { (writer.put(values), ...); };
            fields(io, copy);
        },
        message);
    return writer.take();
}

// Turns the kind, known only at run time, into a type by trying the alternatives in turn: kind 2
// passes 0 and 1 and then reads the third. A kind beyond the last ends in nullopt.
template <class Variant, std::size_t Kind = 0>
std::optional<Variant> decodeKind(std::size_t kind, Reader& reader) {
    if constexpr (Kind == std::variant_size_v<Variant>) {
        return std::nullopt;
    } else {
        if (kind != Kind) return decodeKind<Variant, Kind + 1>(kind, reader);
        std::variant_alternative_t<Kind, Variant> message;
        auto io = [&](auto&... values) { (reader.get(values), ...); };
        fields(io, message);
        // One check at the end is enough, since a failure at any field persists.
        if (!reader.finished()) return std::nullopt;
        return message;
    }
}

template <class Variant>
std::optional<Variant> decodeAny(std::span<const std::uint8_t> bytes) {
    // An empty message has no kind byte to read below.
    if (bytes.empty() || bytes.size() > largestMessage) return std::nullopt;
    Reader reader(bytes.subspan(1));
    return decodeKind<Variant>(bytes[0], reader);
}

}  // namespace

// Compares whole names, case included. The decoder checks only length and printable characters, so
// this is a separate step.
bool instantiable(std::string_view name) {
    static constexpr std::array<std::string_view, 11> allowed{
        "CHR",           "tiguan", "xtrail", "q8",  "escalade",
        "voge",          "rap",    "lambo",  "atv", "CanvasStartSvetoforOnline",
        "FinishedOnline"};
    return std::ranges::find(allowed, name) != allowed.end();
}

std::vector<std::uint8_t> encode(const ToServer& message) { return encodeAny(message); }
std::vector<std::uint8_t> encode(const ToClient& message) { return encodeAny(message); }
// Each direction numbers its own kinds, so the same first byte means different messages, and the
// caller must know which way the bytes travelled.
std::optional<ToServer> decodeToServer(std::span<const std::uint8_t> bytes) {
    return decodeAny<ToServer>(bytes);
}
std::optional<ToClient> decodeToClient(std::span<const std::uint8_t> bytes) {
    return decodeAny<ToClient>(bytes);
}

}  // namespace vesk::rooms
