// engine::JsonValue: a small JSON document tree that keeps the order of object keys. Reflection,
// prefab loading and the table mapper work on it, so the JSON parser itself (a heavy header) stays
// inside JsonValue.cpp. Integers and floating-point numbers are kept apart, so a table can insist on
// a whole number where the record has an int.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class JsonValue {
public:
    using Array = std::vector<JsonValue>;
    using Member = std::pair<std::string, JsonValue>;
    using Object = std::vector<Member>;
    enum class Type { Null, Bool, Int, Float, String, Array, Object };

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}                           // NOLINT: implicit, like JSON literals
    JsonValue(bool b) : data_(b) {}                        // NOLINT
    JsonValue(int i) : data_(static_cast<int64_t>(i)) {}   // NOLINT
    JsonValue(int64_t i) : data_(i) {}                     // NOLINT
    JsonValue(double d) : data_(d) {}                      // NOLINT
    JsonValue(float f) : data_(static_cast<double>(f)) {}  // NOLINT
    JsonValue(std::string s) : data_(std::move(s)) {}      // NOLINT
    JsonValue(const char* s) : data_(std::string(s)) {}    // NOLINT
    JsonValue(Array a) : data_(std::move(a)) {}            // NOLINT
    JsonValue(Object o) : data_(std::move(o)) {}           // NOLINT

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isInt() const { return type() == Type::Int; }
    bool isNumber() const { return type() == Type::Int || type() == Type::Float; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }

    bool asBool() const { return std::get<bool>(data_); }
    int64_t asInt() const { return std::get<int64_t>(data_); }
    double asNumber() const { return isInt() ? static_cast<double>(asInt()) : std::get<double>(data_); }
    const std::string& asString() const { return std::get<std::string>(data_); }
    const Array& asArray() const { return std::get<Array>(data_); }
    Array& asArray() { return std::get<Array>(data_); }
    const Object& asObject() const { return std::get<Object>(data_); }
    Object& asObject() { return std::get<Object>(data_); }

    // Object member by key, or null when absent (or when this is not an object).
    const JsonValue* Find(std::string_view key) const;
    // Appends (or replaces) a member of an object value.
    void Set(std::string key, JsonValue value);

    // "object", "string", ... for error messages.
    static const char* TypeName(Type type);
    const char* typeName() const { return TypeName(type()); }

    // Arrays and objects nested deeper than this are refused before any tree is built: every
    // reader of a document (this tree, the table mapper, prefab loading, printing) walks it
    // recursively, so a file of nested brackets would otherwise overflow the stack. Shipped content
    // stays below 20 levels.
    static constexpr int kMaxDepth = 256;

    // Parses JSON text; a leading UTF-8 byte-order mark is skipped. On failure returns false and
    // describes the problem (with the byte offset) in `error`; text nested deeper than kMaxDepth
    // is such a failure.
    static bool Parse(std::string_view text, JsonValue* out, std::string* error);
    // Only the depth check of Parse, for readers that hand the text to another parser: false with
    // the place and the limit in `error` when arrays and objects nest deeper than kMaxDepth.
    static bool CheckDepth(std::string_view text, std::string* error);
    // Compact JSON text (no spaces or line breaks), keys in their stored order.
    std::string Dump() const;
    // Indented JSON text, for humans.
    std::string DumpPretty(int indent = 2) const;

    friend bool operator==(const JsonValue& a, const JsonValue& b) { return a.data_ == b.data_; }

private:
    std::variant<std::nullptr_t, bool, int64_t, double, std::string, Array, Object> data_;
};

// Appends "/key" (escaped as JSON pointers require) or "/index" to a pointer.
std::string JsonPointerChild(const std::string& pointer, std::string_view key);
std::string JsonPointerChild(const std::string& pointer, size_t index);

}  // namespace engine
