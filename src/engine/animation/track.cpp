/*
 * Turns a map from seconds to values into sorted keys, aimed at one part of a node's pose or one
 * component field, and writes the value for a given time. Aiming comes first, since the kind,
 * field and width it finds decide how each key is read. In use, `rememberStart` notes the present
 * numbers, and `apply` then finds the keys on either side of the time, mixes them and blends from
 * that start. Values without a width skip the mixing and are set straight from the key's data.
 */
#include "engine/animation/track.h"

#include "engine/core/text.h"
#include "engine/scene/game.h"
#include "engine/scene/registry.h"

namespace vesk {
namespace {

// The result is how many floats the type holds in a row, which `fieldNumbers` relies on to view
// the field's memory. 0 marks a type that cannot glide.
int widthOf(const std::type_info& type) {
    if (type == typeid(float)) return 1;
    if (type == typeid(Vec2)) return 2;
    if (type == typeid(Vec3)) return 3;
    return type == typeid(Vec4) || type == typeid(Color) ? 4 : 0;
}

}  // namespace

// Each time is given the place of its value, so that a bad number is reported where it stands in
// the data.
Track::Track(const std::string& target, const Data& keys, Node& from) {
    aim(Data(target).placedAt(keys.place()), from);
    for (const auto& [time, value] : keys.entries())
        keys_.push_back({Data(time).placedAt(value.place()).number(), numbersOf(value), value});
    if (keys_.empty()) keys.fail("a track needs a key");
    // `apply` searches by time and `end` reads the last key, so both need this order. Being
    // stable, the sort keeps keys of equal time in the order they were given, and the later one
    // wins from that time on.
    std::ranges::stable_sort(keys_, {}, &Key::time);
}

void Track::aim(const Data& target, Node& from) {
    const std::vector<std::string> words = splitWords(target.text());
    if (words.empty() || words.size() > 2) target.fail("expected '[NODE] what'");
    node_ = words.size() == 1 ? from : resolveNode(Data(words[0]).placedAt(target.place()), from);
    // `Field` is itself a name in the enum, so it is shut out here and goes on to be looked up as
    // a component's field.
    if (const auto kind = enumNamed<Kind>(words.back()); kind && kind != Kind::Field) {
        kind_ = *kind;
        width_ = kind_ == Kind::active ? 0 : 3;
        return;
    }
    const auto [component, field] = splitOnce(words.back(), '.');
    component_ = node_->componentNamed(component);
    // A missing component leaves the field null too, so one check below reports both cases.
    field_ = component_ ? findField(component_->type().fields, field) : nullptr;
    if (!field_) target.fail(fmt::format("{} has no '{}'", node_->name(), words.back()));
    width_ = widthOf(field_->type.id);
}

// For width 0 the numbers stay at zero and go unused, because `apply` then works from the key's
// data.
Vec4 Track::numbersOf(const Data& value) const {
    const Reader reader{node_->scene().game().resources};
    if (field_ && field_->type.id == typeid(Color)) return read<Color>(value, reader).rgba();
    switch (width_) {
        case 1: return Vec4(value.number());
        case 2: return {read<Vec2>(value, reader), 0, 0};
        case 3: return {read<Vec3>(value, reader), 0};
        case 4: return read<Vec4>(value, reader);
        default: return {};
    }
}

// The span looks into the component itself, so writing to it changes the field. `component_` must
// be alive.
std::span<float> Track::fieldNumbers() const {
    return {static_cast<float*>(field_->address(fieldsOwner(*component_))), static_cast<std::size_t>(width_)};
}

// Rotation is kept as angles, the same form as the numbers of its keys. A field of width 0 gives
// an empty span, so nothing is copied.
void Track::rememberStart() {
    if (!node_) return;
    if (kind_ == Kind::position) start_ = {node_->localPosition(), 0};
    if (kind_ == Kind::rotation) start_ = {node_->localEulerAngles(), 0};
    if (kind_ == Kind::scale) start_ = {node_->localScale(), 0};
    if (component_) std::ranges::copy(fieldNumbers(), &start_.x);
}

void Track::apply(float time, Ease ease, float blend) {
    // A pose track has neither field nor component, so a missing component stops it only if there
    // is a field to write.
    if (!node_ || (field_ && !component_)) return;
    // Finds the first key later than `time`. With keys at 0, 1 and 3, time 2 lies between the keys
    // at 1 and 3, half way, and time 1 already starts from the key at 1. Before the first key and
    // after the last, both ends are the same key.
    const auto after = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    const Key& last = after == keys_.begin() ? *after : *(after - 1);
    const Key& next = after == keys_.end() ? last : *after;
    if (width_ == 0) return setValue(last.value);

    const Vec4 numbers =
        mix(last.numbers, next.numbers, eased(ease, inverseLerp(last.time, next.time, time)));
    // Between keys the angles themselves are mixed, so two keys a full turn apart do turn the
    // node. The blend from the start goes through quaternions and takes the direct way instead.
    if (kind_ == Kind::rotation)
        node_->setLocalRotation(slerp(fromEuler(start_), fromEuler(numbers), blend));
    else
        setNumbers(mix(start_, numbers, blend));
}

void Track::setNumbers(Vec4 numbers) const {
    if (kind_ == Kind::position) node_->setLocalPosition(numbers);
    if (kind_ == Kind::scale) node_->setLocalScale(numbers);
    // Copies just the field's own floats, since a wider copy would run over whatever lies behind
    // it in the component.
    if (kind_ == Kind::Field) std::copy_n(&numbers.x, width_, fieldNumbers().begin());
}

void Track::setValue(const Data& value) const {
    if (kind_ == Kind::active) return node_->setActive(value.flag());
    field_->type.read(field_->address(fieldsOwner(*component_)), value,
                      {component_->resources(), node_.get()});
}

// Points the track at the copies of its node and component. The field needs no change, because its
// address is worked out from the component at each use. A component without a twin is kept.
void Track::relink(const Twins& twins) {
    vesk::relink(node_, twins);
    if (const auto twin = twins.find(component_.get()); twin != twins.end())
        component_ = static_cast<Component*>(twin->second);
}

void Codec<std::vector<Track>>::read(std::vector<Track>& tracks, const Data& data, const Reader& reader) {
    tracks.clear();
    // Without a node there is nothing to aim at, so the list stays empty.
    if (!reader.node) return;
    for (const auto& [target, keys] : data.entries()) tracks.emplace_back(target, keys, *reader.node);
}

void Codec<std::vector<Track>>::relink(std::vector<Track>& tracks, const Twins& twins) {
    for (Track& track : tracks) track.relink(twins);
}

}  // namespace vesk
