#pragma once

#include "engine/core/data.h"

// In a description, a value `$name` stands for a whole parameter and `${name}` for its text within a longer
// one.
namespace vesk {

/// Fills in a description's `params:`, from the arguments or else their defaults.
Data withArguments(const Data& description, const Data& arguments);

/// Hands `make` the copies that a description's `each:` asks for, or just itself, added to what its file has
/// grown to. `each` is a list of maps of parameters, or one parameter with its values: `{n: [2, 3, 5]}`,
/// `{n: 1..12}`.
void forEachCopy(const Data& description, Growth& growth, const std::function<void(const Data&)>& make);

}  // namespace vesk
