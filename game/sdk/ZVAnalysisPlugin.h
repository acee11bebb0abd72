// ZVPluginSDK::ZVAnalysisPlugin: the plugin's analytics service. An event has an identifier and an
// optional map of parameters (null: none); text values travel as text, numbers as numbers.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace ZVPluginSDK {

using ZVAnalysisValue = std::variant<std::string, double>;
using ZVAnalysisParameters = std::map<std::string, ZVAnalysisValue>;

class ZVAnalysisPlugin {
public:
    virtual ~ZVAnalysisPlugin() = default;
    virtual void CustomEvent(const std::string& eventID, const ZVAnalysisParameters* parameters) = 0;
};

}  // namespace ZVPluginSDK
