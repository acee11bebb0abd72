// IAnalysisAdapter: what the analytics facade EXAnalysis forwards events to. Parameters are a map
// of text or number values, or null for none.
#pragma once

#include <string>

#include "game/sdk/ZVAnalysisPlugin.h"

class IAnalysisAdapter {
public:
    virtual ~IAnalysisAdapter() = default;
    virtual void CustomEvent(const std::string& eventID,
                             const ZVPluginSDK::ZVAnalysisParameters* parameters) = 0;
};
