/*
 * Plays a text script against a Player. playScript() turns each line that is neither blank nor a
 * comment into a ScriptLine, and a Command built for that line alone looks up its first word and
 * runs the matching method. The methods take further words from left to right, so the order of
 * reads is the script's syntax. Any exception stops the script and comes out as a PlayFailure
 * naming the script, the line number and the line.
 */
#include "playtest/script.h"

#include "engine/core/text.h"
#include "engine/platform/device.h"
#include "engine/scene/registry.h"
#include "playtest/script_line.h"

namespace vesk {
namespace {

struct Command {
    Player& player;
    ScriptLine& line;
    const std::filesystem::path& out;

    Node& node() { return player.find(line.word()); }
    bool onOrOff() {
        const bool on = line.take("on");
        // take() leaves a word that does not match, so "off" can still be tried.
        if (!on && !line.take("off")) throw PlayFailure("expected on or off");
        return on;
    }

    void wait() { player.wait(line.number()); }
    void load() { player.load(line.word()); }
    void restart() { player.restart(); }
    void clock() { player.windClock(line.number()); }
    void drive() { player.drive(onOrOff()); }
    void aim() { player.aim(onOrOff()); }
    void network() { player.game().shared<Device>().forcedReachability = onOrOff(); }
    void print() { fmt::print("{}\n", takeValue(line, player)()); }
    void shot() { player.shot(out / line.word()); }
    void keydown() { player.setKey(line.word(), true); }
    void keyup() { player.setKey(line.word(), false); }

    void expect() {
        if (const auto failure = takeCheck(line, player)()) throw PlayFailure(*failure);
    }

    // The check is parsed once and run before every frame. `until count Car == 2 within 5` reads
    // four words for the check, then waits at most 300 frames.
    void until() {
        const auto check = takeCheck(line, player);
        if (!line.take("within")) throw PlayFailure("expected 'within SECONDS'");
        // No frame has run since the last failed test, so calling check() again gives its message.
        if (!player.waitUntil([&] { return !check(); }, line.number())) throw PlayFailure(*check());
    }

    // One word is a query; two are shares of the screen, so `tap 0.5 0.5` presses the middle.
    void tap() {
        const std::string first = line.word();
        if (line.done()) return player.tap(first);
        player.press(player.pixelAt({Data(first).number(), line.number()}), 0);
    }

    void hold() {
        // Found in a statement of its own, so that the node is read before the seconds. The pixel
        // is fixed here: a node that moves during the hold is not followed.
        const Vec2 pixel = player.pixelOn(node());
        player.press(pixel, line.number());
    }

    void drag() {
        const Vec2 from = line.point(), to = line.point();
        player.drag(player.pixelAt(from), player.pixelAt(to), line.number());
    }

    void key() {
        const std::string name = line.word();
        player.key(name, line.nextIsNumber() ? line.number() : 0);
    }

    void stick() {
        const std::string name = line.word();
        const float value = line.number();
        player.stick(name, value, line.nextIsNumber() ? std::optional(line.number()) : std::nullopt);
    }

    void pref() {
        const std::string name = line.word();
        player.game().prefs.set(name, line.literal());
    }

    // `call Door Panel.open 3` finds the node Door, splits the name into Panel and open, and
    // passes every word left as an argument.
    void call() {
        Node& target = node();
        const std::string name = line.word();
        Data::List arguments;
        while (!line.done()) arguments.emplace_back(line.word());
        const auto [component, operation] = splitOnce(name, '.');
        callOperation(target, component, operation, arguments);
    }

    void set() {
        Node& target = node();
        const auto [component, field] = fieldOf(target, line.word());
        const std::string literal = line.word();
        // A value that starts with '[' is parsed into structured data; any other goes to the
        // field's type as plain text.
        field.type.read(field.address(fieldsOwner(component)),
                        literal.starts_with('[') ? Data::parse(literal) : literal,
                        {player.game().resources, &target});
    }

    void place() {
        // Declarators are evaluated in order, so the first word is the node that moves. It takes
        // the target's position and rotation, not its scale.
        Node &moved = node(), &target = node();
        moved.setPose(target.position(), target.rotation());
    }

    void tree() {
        for (Node* root : player.game().scene.roots())
            root->visit([](const Node& each) {
                if (each.active()) fmt::print("{}\n", each.path());
            });
    }

    void run() {
        // A new command needs a method here and an entry in this table.
        static const std::map<std::string, void (Command::*)()> commands{
            {"wait", &Command::wait},       {"expect", &Command::expect},   {"until", &Command::until},
            {"tap", &Command::tap},         {"hold", &Command::hold},       {"drag", &Command::drag},
            {"key", &Command::key},         {"keydown", &Command::keydown}, {"keyup", &Command::keyup},
            {"pref", &Command::pref},       {"load", &Command::load},       {"call", &Command::call},
            {"set", &Command::set},         {"place", &Command::place},     {"network", &Command::network},
            {"restart", &Command::restart}, {"print", &Command::print},     {"tree", &Command::tree},
            {"shot", &Command::shot},       {"drive", &Command::drive},     {"aim", &Command::aim},
            {"clock", &Command::clock},     {"stick", &Command::stick}};
        const auto command = commands.find(line.word());
        if (command == commands.end()) throw PlayFailure("unknown command");
        (this->*command->second)();
        // Leftover words are found only after the command has run: `wait 1 2` waits a second and
        // then fails.
        if (!line.done()) throw PlayFailure(fmt::format("did not expect '{}'", line.word()));
    }
};

}  // namespace

void playScript(Player& player, std::istream& script, const std::string& name,
                const std::filesystem::path& out) {
    int number = 0;
    // The number goes up before each read, so the first line is 1 and skipped lines count too.
    for (std::string raw; ++number, std::getline(script, raw);) {
        const std::string_view text = trimmed(raw);
        if (text.empty() || text[0] == '#') continue;
        try {
            ScriptLine line(text);
            Command{player, line, out}.run();
        } catch (const std::exception& failure) {
            throw PlayFailure(fmt::format("{}:{}: {}: {}", name, number, text, failure.what()));
        }
    }
}

}  // namespace vesk
