// ZVPluginSDK::ZVAnalysisPluginAndroid: analytics events over the native bridge, as the analytics
// object's "CustomEvent"(event id, parameters). Parameters go as a "java.util.HashMap" made through
// the bridge and filled with "put": keys and text values as strings, other values as
// "java.lang.Double" made from their text; no parameters (or none at all) go as null.
#pragma once

#include "engine/platform/NativeValue.h"
#include "game/sdk/ZVAnalysisPlugin.h"

namespace ZVPluginSDK {

class ZVAnalysisPluginAndroid : public ZVAnalysisPlugin {
public:
    static constexpr const char* kMapClass = "java.util.HashMap";
    static constexpr const char* kDoubleClass = "java.lang.Double";
    static constexpr const char* kPutSignature = "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;";

    explicit ZVAnalysisPluginAndroid(engine::NativeValue wrapper) : m_ZVAnalysisWrapper(std::move(wrapper)) {}

    void CustomEvent(const std::string& eventID, const ZVAnalysisParameters* parameters) override;

private:
    static engine::NativeValue ToMap(const ZVAnalysisParameters& parameters);

    engine::NativeValue m_ZVAnalysisWrapper;
};

}  // namespace ZVPluginSDK
