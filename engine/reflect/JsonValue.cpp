// Conversion between JSON text and JsonValue, through nlohmann::ordered_json.
#include "engine/reflect/JsonValue.h"

#include <nlohmann/json.hpp>

namespace engine {

using Ordered = nlohmann::ordered_json;

// Converts JSON text to a JsonValue tree and back, with nlohmann's ordered tree as the step
// between. Parse strips a byte-order mark, checks the nesting depth, lets nlohmann parse and
// copies the result with FromOrdered; Dump and DumpPretty go the other way through ToOrdered.
// Objects are plain vectors of members, so lookups scan from the front and key order survives both
// directions. The depth check has to come first, because the copying recurses once per level.
const JsonValue* JsonValue::Find(std::string_view key) const {
    if (!isObject()) return nullptr;
    for (const auto& [name, value] : asObject()) {
        // Points into the member vector, so a later Set that appends a key may leave it dangling.
        if (name == key) return &value;
    }
    return nullptr;
}

void JsonValue::Set(std::string key, JsonValue value) {
    // Any other kind of value, an array included, is thrown away and replaced by an empty object.
    if (!isObject()) data_ = Object{};
    for (auto& [name, existing] : asObject()) {
        if (name == key) {
            // A replaced member keeps its position: setting "a" to 3 in {"a":1,"b":2} gives
            // {"a":3,"b":2}.
            existing = std::move(value);
            return;
        }
    }
    asObject().emplace_back(std::move(key), std::move(value));
}

const char* JsonValue::TypeName(Type type) {
    switch (type) {
        case Type::Null:
            return "null";
        case Type::Bool:
            return "boolean";
        case Type::Int:
            return "integer";
        case Type::Float:
            return "number";
        case Type::String:
            return "string";
        case Type::Array:
            return "array";
        case Type::Object:
            return "object";
    }
    return "?";
}

namespace {

JsonValue FromOrdered(const Ordered& j) {
    switch (j.type()) {
        case Ordered::value_t::null:
            return {};
        case Ordered::value_t::boolean:
            return j.get<bool>();
        case Ordered::value_t::number_integer:
            return j.get<int64_t>();
        // nlohmann stores non-negative integers from text as unsigned, so an ordinary 5 arrives
        // here.
        case Ordered::value_t::number_unsigned: {
            auto u = j.get<uint64_t>();
            // 9223372036854775808 is one too many for int64_t and would turn negative, so it
            // becomes a Float, for which isInt() is false.
            if (u > static_cast<uint64_t>(INT64_MAX)) return static_cast<double>(u);
            return static_cast<int64_t>(u);
        }
        case Ordered::value_t::number_float:
            return j.get<double>();
        case Ordered::value_t::string:
            return j.get<std::string>();
        case Ordered::value_t::array: {
            JsonValue::Array array;
            array.reserve(j.size());
            for (const auto& item : j) array.push_back(FromOrdered(item));
            return array;
        }
        case Ordered::value_t::object: {
            JsonValue::Object object;
            object.reserve(j.size());
            for (const auto& [key, item] : j.items()) object.emplace_back(key, FromOrdered(item));
            return object;
        }
        // Binary and discarded values, which parsing JSON text with exceptions enabled does not
        // yield.
        default:
            return {};
    }
}

Ordered ToOrdered(const JsonValue& v) {
    switch (v.type()) {
        case JsonValue::Type::Null:
            return nullptr;
        case JsonValue::Type::Bool:
            return v.asBool();
        case JsonValue::Type::Int:
            return v.asInt();
        case JsonValue::Type::Float:
            // nlohmann prints 1.0 with its decimal point, so it reads back as a Float; NaN and
            // infinities are printed as null.
            return v.asNumber();
        case JsonValue::Type::String:
            return v.asString();
        case JsonValue::Type::Array: {
            // Made explicitly an array, or an empty one would be printed as null instead of [].
            // The object case below does the same for {}.
            Ordered array = Ordered::array();
            for (const auto& item : v.asArray()) array.push_back(ToOrdered(item));
            return array;
        }
        case JsonValue::Type::Object: {
            Ordered object = Ordered::object();
            for (const auto& [key, item] : v.asObject()) object[key] = ToOrdered(item);
            return object;
        }
    }
    return nullptr;
}

}  // namespace

bool JsonValue::CheckDepth(std::string_view text, std::string* error) {
    // Brackets inside strings do not count; a string's end is the first quote not escaped. Text
    // that is not JSON at all is left to the parser to describe.
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With the limit at 256, the 256th open bracket passes and the 257th is refused.
            if (++depth > kMaxDepth) {
                if (error) {
                    *error = "arrays and objects nested more than " + std::to_string(kMaxDepth) +
                             " levels deep (the limit) at byte " + std::to_string(i);
                }
                return false;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

bool JsonValue::Parse(std::string_view text, JsonValue* out, std::string* error) {
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF) {
        text.remove_prefix(3);
    }
    if (!CheckDepth(text, error)) return false;
    try {
        Ordered parsed = Ordered::parse(text.begin(), text.end());
        // `out` may be null to test the text only. It is assigned after parsing has succeeded, so
        // a failure leaves it unchanged.
        if (out) *out = FromOrdered(parsed);
        return true;
    } catch (const Ordered::exception& e) {
        if (error) {
            // nlohmann's messages carry "[json.exception.parse_error.101] parse error at line 3, ..."
            std::string message = e.what();
            size_t close = message.find("] ");
            *error = close == std::string::npos ? message : message.substr(close + 2);
        }
        return false;
    }
}

std::string JsonValue::Dump() const {
    // With `replace`, invalid UTF-8 in a string becomes U+FFFD; nlohmann's default would throw.
    return ToOrdered(*this).dump(-1, ' ', false, Ordered::error_handler_t::replace);
}

std::string JsonValue::DumpPretty(int indent) const {
    return ToOrdered(*this).dump(indent, ' ', false, Ordered::error_handler_t::replace);
}

std::string JsonPointerChild(const std::string& pointer, std::string_view key) {
    std::string out = pointer + "/";
    for (char c : key) {
        // Escaping in one pass keeps the new tildes from being escaped again: "a/b~c" becomes
        // "a~1b~0c".
        if (c == '~') {
            out += "~0";
        } else if (c == '/') {
            out += "~1";
        } else {
            out += c;
        }
    }
    return out;
}

std::string JsonPointerChild(const std::string& pointer, size_t index) {
    return pointer + "/" + std::to_string(index);
}

}  // namespace engine
