// The non-template halves of the field codecs.
#include "engine/reflect/FieldCodec.h"

#include <charconv>
#include <cstdio>

#include "engine/core/Debug.h"

namespace engine {

double ShortestDouble(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return static_cast<double>(value);
    double widened = 0;
    std::from_chars(buffer, end, widened);
    return widened;
}

namespace codec_detail {

bool ReadInt(const JsonValue& v, int64_t* out, ReadContext& c) {
    if (v.isInt()) {
        *out = v.asInt();
        return true;
    }
    if (v.isNumber()) {
        double d = v.asNumber();
        if (std::floor(d) == d && std::fabs(d) < 9.2e18) {  // 3.0 is a whole number
            *out = static_cast<int64_t>(d);
            return true;
        }
        c.Error("expected a whole number, got " + Str(d));
        return false;
    }
    c.Error(std::string("expected an integer, got ") + v.typeName());
    return false;
}

bool ReadFloat(const JsonValue& v, double* out, ReadContext& c) {
    if (!v.isNumber()) {
        c.Error(std::string("expected a number, got ") + v.typeName());
        return false;
    }
    *out = v.asNumber();
    return true;
}

bool ReadFloats(const JsonValue& v, float* out, int count, int required, const char* const* names,
                ReadContext& c) {
    if (v.isArray()) {
        const auto& items = v.asArray();
        if (static_cast<int>(items.size()) < required || static_cast<int>(items.size()) > count) {
            c.Error(Str("expected ", required == count ? "" : "at least ", required, " numbers, got ",
                        items.size()));
            return false;
        }
        for (size_t i = 0; i < items.size(); ++i) {
            if (!items[i].isNumber()) {
                ReadContext::Scope scope(c, i);
                c.Error(std::string("expected a number, got ") + items[i].typeName());
                return false;
            }
            out[i] = static_cast<float>(items[i].asNumber());
        }
        return true;
    }
    if (v.isObject()) {
        for (int i = 0; i < count; ++i) {
            const JsonValue* item = v.Find(names[i]);
            if (!item) continue;
            if (!item->isNumber()) {
                ReadContext::Scope scope(c, names[i]);
                c.Error(std::string("expected a number, got ") + item->typeName());
                return false;
            }
            out[i] = static_cast<float>(item->asNumber());
        }
        return true;
    }
    c.Error(std::string("expected an array of numbers, got ") + v.typeName());
    return false;
}

namespace {
int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}
}  // namespace

bool ReadColor(const JsonValue& v, Color* out, ReadContext& c) {
    if (v.isString()) {
        const std::string& s = v.asString();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            int bytes[4] = {0, 0, 0, 255};
            bool ok = true;
            for (size_t i = 0; i + 1 < s.size(); i += 2) {
                int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
                ok = ok && hi >= 0 && lo >= 0;
                if (ok) bytes[i / 2] = hi * 16 + lo;
            }
            if (ok) {
                *out = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
                return true;
            }
        }
        c.Error("expected a colour \"#rrggbb\" or \"#rrggbbaa\", got \"" + s + "\"");
        return false;
    }
    static const char* const names[] = {"r", "g", "b", "a"};
    float f[4] = {out->r, out->g, out->b, 1.0f};
    if (!ReadFloats(v, f, 4, 3, names, c)) return false;
    *out = {f[0], f[1], f[2], f[3]};
    return true;
}

bool ReadEnum(const JsonValue& v, std::type_index type, int64_t* out, ReadContext& c) {
    const EnumInfo* info = TypeRegistry::FindEnum(type);
    if (v.isInt()) {
        *out = v.asInt();
        return true;
    }
    if (v.isString() && info) {
        if (info->ValueOf(v.asString(), out)) return true;
        c.Error("'" + v.asString() + "' is not a value of " + info->name);
        return false;
    }
    c.Error(std::string("expected an enum value name or number, got ") + v.typeName());
    return false;
}

JsonValue WriteEnum(std::type_index, int64_t value) {
    // Tables store enums as numbers; names are for authors reading scene files.
    return value;
}

const TypeInfo& RequireRecordType(std::type_index type, const char* name) {
    const TypeInfo* info = TypeRegistry::Find(type);
    if (!info) {
        static TypeInfo empty;
        Debug::LogError(Str("reflection: record type ", name, " is used before it is registered"));
        return empty;
    }
    return *info;
}

bool ReadRecord(const JsonValue& v, const TypeInfo& type, void* record, ReadContext& c) {
    if (!v.isObject()) {
        c.Error(std::string("expected an object for ") + type.name + ", got " + v.typeName());
        return false;
    }
    bool ok = true;
    type.ForEachField(record, [&](const FieldInfo& field, void* object) {
        const JsonValue* item = v.Find(field.name);
        if (!item) {
            if (c.requireAllFields) {
                c.Error(type.name + " has no key \"" + field.name + "\"");
                ok = false;
            }
            return;
        }
        ReadContext::Scope scope(c, field.name);
        ok = field.read(object, *item, c) && ok;
    });
    return ok;
}

JsonValue WriteRecord(const TypeInfo& type, const void* record, WriteContext& w) {
    JsonValue::Object object;
    type.ForEachField(record, [&](const FieldInfo& field, const void* owner) {
        object.emplace_back(field.name, field.write(owner, w));
    });
    return object;
}

bool ReadReference(const JsonValue& v, ReadContext& c, std::function<bool(Object*)> assign) {
    if (!v.isString() || v.asString().empty() || v.asString()[0] != '@') {
        c.Error(std::string("expected a reference \"@Path/To/Object\" or \"@Path:Type\", got ") +
                (v.isString() ? "\"" + v.asString() + "\"" : std::string(v.typeName())));
        return false;
    }
    if (!c.deferReference) {
        c.Error("references to scene objects are not allowed here");
        return false;
    }
    c.deferReference(v.asString(), std::move(assign));
    return true;
}

bool ReadArg(const JsonValue& v, Arg* out, ReadContext& c) {
    switch (v.type()) {
        case JsonValue::Type::Null:
            *out = std::monostate{};
            return true;
        case JsonValue::Type::Bool:
            *out = v.asBool();
            return true;
        case JsonValue::Type::Int:
            *out = static_cast<int>(v.asInt());
            return true;
        case JsonValue::Type::Float:
            *out = static_cast<float>(v.asNumber());
            return true;
        case JsonValue::Type::String:
            *out = v.asString();
            return true;
        case JsonValue::Type::Object: {
            const JsonValue* object = v.Find("object");
            if (object) {
                *out = Ref<Object>();
                Arg* target = out;
                ReadContext::Scope scope(c, "object");
                return ReadReference(*object, c, [target](Object* found) {
                    *target = Ref<Object>(found);
                    return found != nullptr;
                });
            }
            break;
        }
        default:
            break;
    }
    c.Error(std::string("expected an argument (string, number, boolean or {\"object\": \"@Path\"}), got ") +
            v.typeName());
    return false;
}

JsonValue WriteArg(const Arg& arg) {
    switch (KindOf(arg)) {
        case ArgKind::None:
            return nullptr;
        case ArgKind::String:
            return std::get<std::string>(arg);
        case ArgKind::Int:
            return std::get<int>(arg);
        case ArgKind::Float:
            return ShortestDouble(std::get<float>(arg));
        case ArgKind::Bool:
            return std::get<bool>(arg);
        case ArgKind::Object: {
            const auto& ref = std::get<Ref<Object>>(arg);
            JsonValue::Object object;
            object.emplace_back("object", ref ? JsonValue("@" + ref->name()) : JsonValue());
            return object;
        }
    }
    return nullptr;
}

}  // namespace codec_detail
}  // namespace engine
