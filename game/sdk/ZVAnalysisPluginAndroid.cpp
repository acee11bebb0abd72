// Analytics events and their parameter map, built on the plugin's side of the bridge.
#include "game/sdk/ZVAnalysisPluginAndroid.h"

#include <charconv>

#include "engine/platform/NativeBridge.h"

namespace ZVPluginSDK {

using engine::NativeBridge;
using engine::NativeValue;

namespace {

// The shortest text that reads back as the same number, whatever the locale.
std::string NumberText(double value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace

NativeValue ZVAnalysisPluginAndroid::ToMap(const ZVAnalysisParameters& parameters) {
    NativeValue map = NativeBridge::CallStatic(kMapClass, "<init>", {static_cast<int>(parameters.size())});
    for (const auto& [key, value] : parameters) {
        NativeValue boxed;
        if (const std::string* text = std::get_if<std::string>(&value)) {
            boxed = *text;
        } else {
            boxed = NativeBridge::CallStatic(kDoubleClass, "<init>", {NumberText(std::get<double>(value))});
        }
        NativeBridge::Call(map, "put", {key, boxed});
    }
    return map;
}

void ZVAnalysisPluginAndroid::CustomEvent(const std::string& eventID,
                                          const ZVAnalysisParameters* parameters) {
    NativeValue map = parameters != nullptr && !parameters->empty() ? ToMap(*parameters) : NativeValue();
    NativeBridge::Call(m_ZVAnalysisWrapper, "CustomEvent", {eventID, map});
}

}  // namespace ZVPluginSDK
