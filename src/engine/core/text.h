#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vesk {

std::string_view trimmed(std::string_view text);

/// Splits at spaces. Double quotes hold a word together and are dropped.
std::vector<std::string> splitWords(std::string_view text);

/// The parts before and after the first separator; without one, the second is empty.
std::pair<std::string_view, std::string_view> splitOnce(std::string_view text, char separator);

std::string replaceAll(std::string text, std::string_view what, std::string_view with);

std::string withThousands(int number);  ///< "12,500"

/// Orders names as a person counts: "Path2" before "Path10", and "000" before "001".
bool numberAwareLess(std::string_view a, std::string_view b);

/// The text with each control byte, and each byte that is part of no letter, written out as "\n" or "\x1b":
/// what comes from outside then cannot start a line of its own in a log, nor speak to a terminal.
std::string withControlsWrittenOut(std::string_view text);

/// Nothing unless the whole text is a number that fits.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace vesk
