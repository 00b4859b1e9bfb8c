#include "game/world/serialization.h"

#include <stdexcept>

namespace vesk::Ombra::Serialization {
namespace {

/// The text of the JSON string that starts at `first`, with its escapes undone, and where it ends.
std::pair<std::string, std::size_t> readString(const std::string& json, std::size_t first) {
    std::string text;
    for (std::size_t i = first + 1; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '"') return {text, i + 1};
        if (c != '\\') {
            text += c;
            continue;
        }
        if (++i == json.size()) break;
        switch (json[i]) {
            case 'n': text += '\n'; break;
            case 'r': text += '\r'; break;
            case 't': text += '\t'; break;
            case 'b': text += '\b'; break;
            case 'f': text += '\f'; break;
            case 'u':
                if (i + 4 >= json.size()) throw std::invalid_argument("a broken escape in JSON");
                text += static_cast<char>(std::stoi(json.substr(i + 1, 4), nullptr, 16));
                i += 4;
                break;
            default: text += json[i];
        }
    }
    throw std::invalid_argument("an unfinished string in JSON");
}

}  // namespace

std::string WorldSerialization::ToJson(WorldDef& world) {
    SerializeList(world.ground.workers_list, world.ground.workers);
    return Splice(JsonWriter::write(world));
}

std::string WorldSerialization::ToJson(HeightmapGroundDef& ground) {
    SerializeList(ground.workers_list, ground.workers);
    return Splice(JsonWriter::write(ground));
}

void WorldSerialization::SerializeList(const std::vector<std::shared_ptr<IGroundWorkerDef>>& from,
                                       std::vector<std::string>& to) {
    to.clear();
    for (const auto& worker : from) to.push_back(DEL + ToJson(*worker) + DEL);
}

// Each string of the writer's text that lies between two DEL is a worker, which goes in as the object it
// holds. The text is read string by string, once, so that quotes, backslashes and DEL within a worker's own
// strings reach the generator as they were.
std::string WorldSerialization::Splice(const std::string& json) {
    const std::string_view del = DEL;
    std::string spliced;
    for (std::size_t i = 0; i < json.size();) {
        if (json[i] != '"') {
            spliced += json[i++];
            continue;
        }
        const auto [text, end] = readString(json, i);
        if (text.size() >= 2 * del.size() && text.starts_with(del) && text.ends_with(del))
            spliced += text.substr(del.size(), text.size() - 2 * del.size());
        else
            spliced.append(json, i, end - i);
        i = end;
    }
    return spliced;
}

}  // namespace vesk::Ombra::Serialization
