/*
 * Splits a script line into words and turns them into values and checks. takeValue() and
 * takeCheck() consume their words at once but return functions that look at the game only when
 * called, so one parsed check can be repeated frame after frame. A check returns nothing when it
 * holds and otherwise a message saying what was found. Values are compared as text, or as numbers
 * when both sides parse as such.
 */
#include "playtest/script_line.h"

#include "engine/core/text.h"
#include "engine/platform/device.h"
#include "engine/scene/registry.h"
#include "engine/ui/label.h"

namespace vesk {
namespace {

// Lists become `[1, 2]` and maps `[x: 1, y: 2]`, nested to any depth.
std::string asText(const Data& data) {
    if (data.isScalar()) return data.text();
    std::vector<std::string> parts;
    if (data.isList())
        for (const Data& item : data.items()) parts.push_back(asText(item));
    else
        for (const auto& [key, value] : data.entries()) parts.push_back(key + ": " + asText(value));
    return fmt::format("[{}]", fmt::join(parts, ", "));
}

std::string preferenceText(const Preferences& prefs, const std::string& key) {
    const auto found = prefs.all().find(key);
    // A preference that was never set reads as 0, so `pref coins == 0` holds on a fresh save.
    return found == prefs.all().end()
               ? "0"
               : std::visit([](const auto& value) { return fmt::to_string(value); }, found->second);
}

// Names are tried in order: the node's own place, turn and scale, then a component's "enabled",
// then its registered fields. A field registered as "enabled" is therefore never reached.
std::string fieldText(Node& node, std::string_view name) {
    const Vec3 place = node.position(), scale = node.localScale();
    const std::map<std::string_view, float> own{{"Node.x", place.x},      {"Node.y", place.y},
                                                {"Node.z", place.z},      {"Node.yaw", node.eulerAngles().y},
                                                {"Node.scaleX", scale.x}, {"Node.scaleY", scale.y},
                                                {"Node.scaleZ", scale.z}};
    if (own.contains(name)) return fmt::to_string(own.at(name));
    const auto [type, member] = splitOnce(name, '.');
    if (const auto component = node.componentNamed(type); component && member == "enabled")
        return fmt::to_string(component->enabled());
    const auto [component, field] = fieldOf(node, name);
    return asText(field.type.show(field.address(fieldsOwner(component))));
}

// Reads the label whether or not it can be seen, unlike `shows`, which looks only at visible ones.
std::string labelText(Node& node) {
    const Ref<Label> label = node.getInChildren<Label>();
    if (!label) throw PlayFailure(node.path() + " has no label");
    return label->shown();
}

bool compare(const std::string& value, const std::string& op, const std::string& literal) {
    const auto left = parseNumber<double>(value), right = parseNumber<double>(literal);
    // With two numbers `3.0` equals `3`; if either side is not a number, the texts must match
    // exactly.
    const std::partial_ordering order = left && right ? *left <=> *right : value <=> literal;
    if (op == "==") return order == 0;
    if (op == "!=") return order != 0;
    // Text can only be tested for equality, so the ordering operators stop here.
    if (!left || !right) throw PlayFailure(fmt::format("'{}' and '{}' are not both numbers", value, literal));
    if (op == "<") return order < 0;
    if (op == "<=") return order <= 0;
    if (op == ">") return order > 0;
    if (op == ">=") return order >= 0;
    throw PlayFailure(fmt::format("unknown comparison '{}'", op));
}

}  // namespace

// The raw text is kept beside the words because literal() needs to see a closing quote.
ScriptLine::ScriptLine(std::string_view text) : text_(text), words_(splitWords(text)) {}

bool ScriptLine::nextIsNumber() const { return !done() && parseNumber<float>(words_[next_]); }

// Moves on only when the word matches, so callers can try alternatives.
bool ScriptLine::take(std::string_view expected) {
    if (done() || words_[next_] != expected) return false;
    ++next_;
    return true;
}

std::string ScriptLine::word() {
    if (done()) throw PlayFailure("the line ends too soon");
    return words_[next_++];
}

Vec2 ScriptLine::point() {
    const float x = number();
    return {x, number()};
}

// The line's last character tells quoted text from a number, so the literal must be the last word:
// `"5"` is stored as text and `5` as an int. Booleans are stored as 1 or 0, and whole numbers are
// tried before fractions.
Preference ScriptLine::literal() {
    const std::string text = word();
    if (text_.ends_with('"')) return text;
    if (text == "true" || text == "false") return int{text == "true"};
    if (const auto whole = parseNumber<int>(text)) return *whole;
    return Data(text).number();
}

// `Timer.left` is the member left of the component Timer. A missing component and a missing member
// fail with the same message.
std::pair<Component&, const Field&> fieldOf(Node& node, std::string_view name) {
    const auto [type, member] = splitOnce(name, '.');
    const Ref<Component> component = node.componentNamed(type);
    const Field* field = component ? findField(component->type().fields, member) : nullptr;
    if (!field) throw PlayFailure(fmt::format("{} has no field {}", node.path(), name));
    return {*component, *field};
}

// The functions hold the player by reference, so it must outlive them, and ask it for the game on
// each call, since a restart replaces the game. Names are copied because they are locals here.
std::function<std::string()> takeValue(ScriptLine& line, Player& player) {
    const std::string kind = line.word();
    if (kind == "scene") return [&] { return player.game().scene.name(); };
    if (kind == "opened")  // the addresses handed to the system, in order
        return
            [&] { return fmt::format("{}", fmt::join(player.game().shared<Device>().openedAddresses, " ")); };
    const std::string name = line.word();
    if (kind == "pref") return [&, name] { return preferenceText(player.game().prefs, name); };
    // Nothing found counts as 0 instead of failing, so `count Enemy == 0` can test for absence.
    if (kind == "count") return [&, name] { return fmt::to_string(player.findAll(name).size()); };
    if (kind == "text") return [&, name] { return labelText(player.find(name)); };
    // The field's name is read while the function is built, not when it is called.
    if (kind == "field")
        return [&, name, field = line.word()] { return fieldText(player.find(name), field); };
    throw PlayFailure(fmt::format("unknown value '{}'", kind));
}

std::function<std::optional<std::string>()> takeCheck(ScriptLine& line, Player& player) {
    if (line.take("shows")) {
        return [&, text = line.word()]() -> std::optional<std::string> {
            const auto texts = player.visibleTexts();
            // The whole text of a label must match, not a part of it.
            if (std::ranges::count(texts, text)) return std::nullopt;
            return fmt::format("the screen shows \"{}\"", fmt::join(texts, "\", \""));
        };
    }
    const auto value = takeValue(line, player);
    const std::string op = line.word(), literal = line.word();
    // Copies the value function, operator and literal, which would otherwise be gone when the
    // check runs.
    return [=]() -> std::optional<std::string> {
        try {
            const std::string found = value();
            if (compare(found, op, literal)) return std::nullopt;
            return fmt::format("expected {} {}, found {}", op, literal, found);
        } catch (const PlayFailure& missing) {
            // Returned as a failed check, not thrown, so `until` goes on waiting for a node that
            // is not there yet.
            return missing.what();  // it may yet appear
        }
    };
}

}  // namespace vesk
