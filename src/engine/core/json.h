#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/fields.h"

namespace vesk {

/// Writes records as compact JSON: their declared fields in order, nested records as objects, lists as
/// arrays and vectors as objects of "x", "y" and "z". Numbers read back to the same values.
class JsonWriter {
public:
    template <class T>
    static std::string write(const T& value) {
        JsonWriter writer;
        writer.value(value);
        return std::move(writer.text_);
    }

    // What `FIELDS` calls.
    template <auto member, class Owner>
    void field(std::string_view name, const Owner& owner) {
        if (text_.back() != '{') text_ += ',';
        string(name);
        text_ += ':';
        value(owner.*member);
    }

private:
    /// Hands each field of one record to the writer.
    template <class Owner>
    struct Describer {
        JsonWriter& writer;
        const Owner& owner;
        template <auto member>
        void field(std::string_view name) {
            writer.field<member>(name, owner);
        }
    };

    void value(bool flag) { text_ += flag ? "true" : "false"; }
    void value(const std::string& text) { string(text); }
    template <class Number>
    requires std::is_arithmetic_v<Number>
    void value(Number number) { this->number(number); }
    template <class Item>
    void value(const std::vector<Item>& list) {
        text_ += '[';
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i) text_ += ',';
            value(list[i]);
        }
        text_ += ']';
    }
    template <class Number, glm::qualifier Q>
    void value(const glm::vec<3, Number, Q>& v) {
        text_ += "{\"x\":";
        number(v.x);
        text_ += ",\"y\":";
        number(v.y);
        text_ += ",\"z\":";
        number(v.z);
        text_ += '}';
    }
    template <class Record>
    requires requires(Describer<Record> describer) { Record::describe(describer); }
    void value(const Record& record) {
        text_ += '{';
        Describer<Record> describer{*this, record};
        Record::describe(describer);
        text_ += '}';
    }

    void number(double number);
    void number(float number);
    void number(long long number);
    void number(unsigned long long number);
    void number(std::integral auto number) {
        if constexpr (std::is_signed_v<decltype(number)>)
            this->number(static_cast<long long>(number));
        else
            this->number(static_cast<unsigned long long>(number));
    }
    void string(std::string_view text);

    std::string text_;
};

}  // namespace vesk
