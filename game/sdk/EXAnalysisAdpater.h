// EXAnalysisAdpater: the analytics adapter the SDK facade installs: events go to the plugin's
// analytics service (dropped while the bridge has none).
#pragma once

#include "game/sdk/IAnalysisAdapter.h"

class EXAnalysisAdpater : public IAnalysisAdapter {
public:
    void CustomEvent(const std::string& eventID,
                     const ZVPluginSDK::ZVAnalysisParameters* parameters) override;
};
