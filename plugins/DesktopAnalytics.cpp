// Analytics events as JSON lines; see DesktopAnalytics.h.
#include "plugins/DesktopAnalytics.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/Core.h"
#include "engine/platform/Application.h"
#include "engine/reflect/JsonValue.h"

namespace plugins {
namespace {

using engine::JsonValue;
using engine::NativeArgs;
using engine::NativeType;
using engine::NativeValue;

// The map object the parameters travel in: entries in the order they were put.
class DesktopJavaMap : public engine::NativeObject {
public:
    DesktopJavaMap() : NativeObject("java.util.HashMap") {
        Method("put", {NativeType::Any, NativeType::Any}, [this](const NativeArgs& args) {
            // A known key has its value replaced in place and the old value returned; a new key is
            // appended and an empty value returned. Putting a=1, b=2, a=3 leaves a=3 before b=2.
            // The search is linear.
            for (auto& [key, value] : entries) {
                if (key == args[0].asString()) {
                    NativeValue previous = value;
                    value = args[1];
                    return previous;
                }
            }
            entries.emplace_back(args[0].asString(), args[1]);
            return NativeValue();
        });
    }
    std::vector<std::pair<std::string, NativeValue>> entries;
};

// All numeric types become doubles, so a Long beyond 2^53 can lose its last digits. A type without
// a case, such as an object, is written as null.
JsonValue ToJson(const NativeValue& value) {
    switch (value.type()) {
        case NativeType::String:
            return value.asString();
        case NativeType::Double:
            return value.asDouble();
        case NativeType::Float:
            return static_cast<double>(value.asFloat());
        case NativeType::Int:
            return static_cast<double>(value.asInt());
        case NativeType::Long:
            return static_cast<double>(value.asLong());
        case NativeType::Bool:
            return value.asBool();
        default:
            return nullptr;
    }
}

// Only a plain file name may come from the configuration: nothing that climbs out of the data folder.
bool PlainFileName(const std::string& name) {
    // "." and ".." consist of allowed characters, so the loop below would let them pass; they have
    // to be refused by name.
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                        c == '.' || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

}  // namespace

// Registers the two classes an event's parameters are built from. It has to run before the game
// constructs either of them through this engine's bridge.
void DesktopAnalytics::InstallRuntimeClasses(engine::Engine& engine) {
    engine::NativeBridge& bridge = engine.Service<engine::NativeBridge>();
    // The capacity argument is ignored, as the entries grow as needed.
    bridge.RegisterClass("java.util.HashMap").Method("<init>", {NativeType::Int}, [](const NativeArgs&) {
        return NativeValue(std::shared_ptr<engine::NativeObject>(std::make_shared<DesktopJavaMap>()));
    });
    // Constructing a Double yields a plain number and not an object, which is what lets ToJson
    // write it as a JSON number.
    bridge.RegisterClass("java.lang.Double")
        .Method("<init>", {NativeType::String}, [](const NativeArgs& args) {
            const std::string& text = args[0].asString();
            double number = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            // The whole text has to be one finite number: "1.5" passes, while "1.5x", " 1.5" and
            // "+1.5" throw. "inf" and "nan" do parse, so they need the separate finite test.
            if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
                throw std::invalid_argument("not a number: \"" + text + "\"");
            return NativeValue(number);
        });
}

// Settles the file name and returns the object that takes events. A text that does not parse, or
// has no string under "file", silently keeps the default name; a refused name also logs a warning.
// The object points back to this service, which has to outlive it.
std::shared_ptr<engine::NativeObject> DesktopAnalytics::Start(const std::string& config) {
    std::string name = kDefaultFile;
    JsonValue parsed;
    std::string error;
    if (JsonValue::Parse(config, &parsed, &error)) {
        if (const JsonValue* file = parsed.Find("file"); file && file->isString()) {
            if (PlainFileName(file->asString())) {
                name = file->asString();
            } else {
                engine::Debug::LogWarning(engine::Str("desktop analytics: \"", file->asString(),
                                                      "\" is not a plain file name; events go to ",
                                                      kDefaultFile));
            }
        }
    }
    // Only the path is set here; the file is first opened when an event arrives.
    filePath_ = (std::filesystem::path(engine::Application::persistentDataPath()) / name).string();
    auto object = std::make_shared<engine::NativeObject>("com.zelvo.zvpluginsdk.ZVAnalysisWrapper");
    object->Method("CustomEvent", {NativeType::String, NativeType::Object}, [this](const NativeArgs& args) {
        CustomEvent(args[0].asString(), args[1]);
        return NativeValue();
    });
    return object;
}

void DesktopAnalytics::CustomEvent(const std::string& eventID, const NativeValue& parameters) {
    // Events before Start are dropped, since there is no path yet.
    if (filePath_.empty()) return;
    JsonValue::Object params;
    // Only the map class above is read. A null parameter is written as null further down, while
    // some other object gives an empty set of parameters.
    if (auto map = std::dynamic_pointer_cast<DesktopJavaMap>(parameters.asObject())) {
        for (const auto& [key, value] : map->entries) params.emplace_back(key, ToJson(value));
    }
    // The count is in milliseconds; dividing by 1000 below turns 1500 into 1.5 seconds since the
    // epoch.
    const auto seconds = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
    JsonValue line =
        JsonValue::Object{{"time", static_cast<double>(seconds) / 1000.0},
                          {"event", eventID},
                          {"params", parameters.isNull() ? JsonValue(nullptr) : JsonValue(params)}};
    // Opened for each event and closed on return, so earlier lines are kept and no handle stays
    // open. Binary mode keeps the line end a single '\n' on every platform. If the file cannot be
    // opened, the write does nothing and the event is lost with a warning.
    std::ofstream out(filePath_, std::ios::binary | std::ios::app);
    out << line.Dump() << '\n';
    if (!out) engine::Debug::LogWarning(engine::Str("desktop analytics: cannot append to ", filePath_));
}

}  // namespace plugins
