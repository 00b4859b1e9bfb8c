/*
 * Appends numbers and quoted strings to the writer's one growing text, as the leaf steps under the
 * header's templates, which add braces, brackets and commas. The number overloads share one
 * helper, which throws on a float or double that is infinite or NaN.
 */
#include "engine/core/json.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace vesk {
namespace {

template <class Number>
void append(std::string& text, Number number) {
    if constexpr (std::is_floating_point_v<Number>)
        if (!std::isfinite(number)) throw std::invalid_argument("JSON holds no infinite or undefined number");
    // Fits the longest result, 24 characters for a double such as -1.7976931348623157e+308, so the
    // error code needs no check.
    char digits[32];
    // The shortest form that reads back the same.
    const auto written = std::to_chars(std::begin(digits), std::end(digits), number);
    text.append(digits, written.ptr);
}

}  // namespace

void JsonWriter::number(double number) { append(text_, number); }
// Kept apart from double: widened first, 0.1f would come out as 0.10000000149011612.
void JsonWriter::number(float number) { append(text_, number); }
void JsonWriter::number(long long number) { append(text_, number); }
void JsonWriter::number(unsigned long long number) { append(text_, number); }

void JsonWriter::string(std::string_view text) {
    text_ += '"';
    for (const char c : text) {
        switch (c) {
            case '"': text_ += "\\\""; break;
            case '\\': text_ += "\\\\"; break;
            case '\n': text_ += "\\n"; break;
            case '\r': text_ += "\\r"; break;
            case '\t': text_ += "\\t"; break;
            default:
                // Without the cast, a signed char would make UTF-8 bytes negative and count them
                // as controls.
                if (static_cast<unsigned char>(c) < 0x20) {
                    constexpr char hex[] = "0123456789abcdef";
                    text_ += "\\u00";
                    text_ += hex[c >> 4];
                    text_ += hex[c & 15];
                } else {
                    text_ += c;
                }
        }
    }
    text_ += '"';
}

}  // namespace vesk
