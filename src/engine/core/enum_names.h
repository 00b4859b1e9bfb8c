#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// The names of an `enum class`, read from the compiler. Its values must lie below 64.
namespace vesk {
namespace detail {

template <auto value>
constexpr std::string_view enumeratorName() {
    std::string_view text = __PRETTY_FUNCTION__;  // "... [with auto value = Kind::Name; ...]"
    text.remove_prefix(text.find("value = ") + 8);
    text = text.substr(0, text.find_first_of(";]"));
    return text.starts_with('(') ? "" : text.substr(text.rfind(':') + 1);
}

template <class Enum>
inline constexpr auto enumNames = []<int... values>(std::integer_sequence<int, values...>) {
    return std::array{enumeratorName<static_cast<Enum>(values)>()...};
}
(std::make_integer_sequence<int, 64>{});

}  // namespace detail

template <class Enum>
constexpr std::string_view enumName(Enum value) {
    return detail::enumNames<Enum>.at(static_cast<std::size_t>(value));
}

template <class Enum>
constexpr std::optional<Enum> enumNamed(std::string_view name) {
    for (std::size_t i = 0; i < detail::enumNames<Enum>.size() && !name.empty(); ++i)
        if (detail::enumNames<Enum>[i] == name) return static_cast<Enum>(i);
    return std::nullopt;
}

}  // namespace vesk
