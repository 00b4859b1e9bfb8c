/*
 * Parses YAML text with yaml-cpp and converts its nodes, from the root down, into Data that
 * carries a file and line. What the parser throws is caught and reported through fail, at the line
 * of the mistake.
 */
#include <yaml-cpp/yaml.h>

#include "engine/core/data.h"

namespace vesk {
namespace {

constexpr int deepestNesting = 100;  // an alias can make a document contain itself

Data convert(const YAML::Node& node, const Data::Place& place, int depth, Growth& growth) {
    // Counted at each visit, since an alias is converted anew wherever it is used.
    growth.add(1, place);
    const auto placeOf = [&](const YAML::Node& part) {
        // yaml-cpp counts lines from 0.
        return Data::Place{place.file, part.Mark().line + 1};
    };
    if (depth > deepestNesting) Data().placedAt(place).fail("nested too deeply");
    if (node.IsScalar()) return Data(node.Scalar()).placedAt(place);
    if (node.IsSequence()) {
        Data::List items;
        for (const auto& item : node) items.push_back(convert(item, placeOf(item), depth + 1, growth));
        return Data::list(std::move(items)).placedAt(place);
    }
    if (!node.IsMap()) return Data().placedAt(place);

    Data::Map entries;
    for (const auto& entry : node) {
        const std::string& key = entry.first.Scalar();
        // An entry takes the line of its key, as its value may begin further down.
        Data value = convert(entry.second, placeOf(entry.first), depth + 1, growth);
        if (std::ranges::count(entries, key, &Data::Entry::key))
            value.fail(fmt::format("'{}' is given twice", key));
        entries.push_back({key, std::move(value)});
    }
    return Data::map(std::move(entries)).placedAt(place);
}

}  // namespace

Data Data::parse(const std::string& yaml, const std::string& file) {
    const auto name = std::make_shared<const std::string>(file);
    Growth growth;
    try {
        return convert(YAML::Load(yaml), {name, 1}, 0, growth);
    } catch (const YAML::Exception& mistake) {
        Data().placedAt({name, mistake.mark.line + 1}).fail(mistake.msg);
    }
}

}  // namespace vesk
