#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace vesk {

/// Fetches a file of the folder "Pamlo/" on the configuration server. A failure only goes to the log, with
/// the request's reason, and then `onText` does not run. Nothing runs once `owner` is gone.
void fetchRemoteText(Component& owner, const std::string& file,
                     std::function<void(const std::string&)> onText);

/// A whole number with an optional sign, and white space around it allowed. One too large to hold is none.
std::optional<int> parseWholeNumber(std::string_view text);
/// A number such as "1.6": digits with at most one point, and white space around them.
std::optional<double> parseVersion(std::string_view text);

}  // namespace vesk
