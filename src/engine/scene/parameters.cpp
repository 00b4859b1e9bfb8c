/*
 * Expands descriptions by putting parameter values into copies of their data. withArguments lays
 * the arguments over the defaults and fills the description once, while forEachCopy fills its body
 * once per set of parameters. Both go through filled, which walks lists and maps down to the
 * scalars and rebuilds only the branches where something changed.
 */
#include "engine/scene/parameters.h"

#include "engine/core/text.h"

namespace vesk {
namespace {

Data filledScalar(const Data& scalar, const Data& parameters) {
    const std::string& text = scalar.text();
    if (text.find('$') == text.npos) return scalar;
    // The parameter's own data is returned, so `$points` can stand for a list or map and not just
    // text. A name that is no parameter falls through and stays text.
    if (text[0] == '$' && parameters.has(text.substr(1))) return parameters[text.substr(1)];
    std::string result = text;
    // Parameters are replaced one after another in the growing result: `wall_${n}` with n = 3
    // becomes `wall_3`. Lists and maps have no text to insert and are passed over.
    for (const auto& [name, value] : parameters.entries())
        if (value.isScalar()) result = replaceAll(result, "${" + name + "}", value.text());
    return Data(result).placedAt(scalar.place());
}

// What holds no parameter stays the very same data, and so shares the assets made from it.
Data filled(const Data& data, const Data& parameters) {
    if (data.isScalar()) return filledScalar(data, parameters);
    bool changed = false;
    const auto fill = [&](Data& part) {
        // The part belongs to a copied list or map, so the original stays untouched; the old value
        // is kept just long enough to see whether filling changed it.
        const Data before = std::exchange(part, filled(part, parameters));
        changed |= !part.sameAs(before);
    };
    if (data.isList()) {
        Data::List items = data.items();
        std::ranges::for_each(items, fill);
        return changed ? Data::list(std::move(items)).placedAt(data.place()) : data;
    }
    Data::Map entries = data.entries();
    std::ranges::for_each(entries, fill, &Data::Entry::value);
    return changed ? Data::map(std::move(entries)).placedAt(data.place()) : data;
}

Data::List valuesOf(const Data& values) {
    if (!values.isScalar()) return values.items();
    const auto [first, rest] = splitOnce(values.text(), '.');
    // `1..9` splits at its first dot into `1` and `.9`, and the second split leaves `9`. Both ends
    // count, so this gives nine numbers, and `5..2` gives none. As the ends are short but n is an
    // int, the loop can step past 32767 and stop.
    const auto from = parseNumber<short>(first), to = parseNumber<short>(splitOnce(rest, '.').second);
    if (!from || !to) values.fail(fmt::format("expected a range like 1..9, not '{}'", values.text()));
    Data::List numbers;
    for (int n = *from; n <= *to; ++n) numbers.push_back(Data(n).placedAt(values.place()));
    return numbers;
}

/// The parameters of each copy that `each` asks for.
Data::List parametersOf(const Data& each) {
    if (each.isList()) return each.items();
    if (each.entries().size() != 1) each.fail("'each' takes one parameter, or a list of maps");
    const auto& [name, values] = each.entries().front();
    Data::List maps;
    for (const Data& value : valuesOf(values)) maps.push_back(Data::map({{name, value}}));
    return maps;
}

}  // namespace

Data withArguments(const Data& description, const Data& arguments) {
    Data parameters = description["params"];
    for (const auto& [name, value] : arguments.entries()) {
        // Only names declared under `params` are accepted, so a misspelt argument fails at its own
        // place instead of being ignored.
        if (!parameters.has(name)) value.fail(fmt::format("unknown parameter '{}'", name));
        parameters = parameters.with(name, value);
    }
    return parameters ? filled(description.without("params"), parameters) : description;
}

void forEachCopy(const Data& description, Growth& growth, const std::function<void(const Data&)>& make) {
    const Data each = description["each"];
    if (!each) {
        growth.add(1, description.place());
        return make(description);
    }
    // Without its `each`, a copy handed to make does not ask for copies again.
    const Data body = description.without("each");
    const Data::List parameters = parametersOf(each);
    // The whole growth is added before the first copy is made: 12 sets of parameters and a body
    // that counts 5 add 60.
    growth.add(parameters.size() * body.count(), each.place());
    growth.within(each.place(), [&] {
        for (const Data& one : parameters) make(filled(body, one));
    });
}

}  // namespace vesk
