// engine::JsonMapper: table records to and from JSON text by field name. Writing gives compact
// JSON with keys in declaration order; reading is strict (every field's key must be present with
// the right JSON type; extra keys are ignored) and accepts a leading UTF-8 byte-order mark.
// A record type registers its fields with a static Reflect function like any other type. A record
// whose keys may be left out (configuration tables written by hand) says so with
// `static constexpr bool kAbsentKeysKeepDefaults = true;`: a missing key then keeps the field's
// default, while a present key of the wrong type is still an error.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

class JsonMapper {
public:
    template <typename T>
    static std::string ToJson(const T& value) {
        return ToJsonValue(value).Dump();
    }
    // The document itself, for code that works on it before it becomes text (or records).
    template <typename T>
    static JsonValue ToJsonValue(const T& value) {
        WriteContext context;
        return Codec<T>::Write(value, context);
    }

    // On failure returns false with the first problem in `error` ("Level: /3: Level has no key
    // \"isPass\""); `out` may then hold a partly read value and should be dropped.
    template <typename T>
    static bool FromJson(std::string_view text, T* out, std::string* error) {
        JsonValue document;
        std::string parseError;
        if (!JsonValue::Parse(text, &document, &parseError)) {
            if (error) *error = "invalid JSON: " + parseError;
            return false;
        }
        return FromJsonValue(document, out, error);
    }
    // The same for a document already parsed.
    template <typename T>
    static bool FromJsonValue(const JsonValue& document, T* out, std::string* error) {
        std::vector<std::string> messages;
        ReadContext context;
        context.file = RecordName<T>();
        context.requireAllFields = !AbsentKeysKeepDefaults<T>();
        context.messages = &messages;
        bool ok = Codec<T>::Read(document, *out, context) && messages.empty();
        if (!ok && error) *error = messages.empty() ? "unreadable " + context.file : messages.front();
        return ok;
    }

private:
    template <typename T>
    static constexpr bool AbsentKeysKeepDefaults() {
        if constexpr (requires { T::kAbsentKeysKeepDefaults; }) {
            return T::kAbsentKeysKeepDefaults;
        } else if constexpr (requires { typename T::value_type; } && !std::is_same_v<T, std::string>) {
            return AbsentKeysKeepDefaults<typename T::value_type>();
        } else {
            return false;
        }
    }

    template <typename T>
    static std::string RecordName() {
        if constexpr (requires { typename T::value_type; } && !std::is_same_v<T, std::string>) {
            return RecordName<typename T::value_type>();
        } else {
            const TypeInfo* info = TypeRegistry::Find(typeid(T));
            return info ? info->name : std::string("value");
        }
    }
};

}  // namespace engine
