// EXAnalysis: the static analytics facade. Events go to the installed adapter (the SDK facade
// installs one once the plugin's analytics service is set up); until then they are dropped. The
// adapter belongs to the run.
#pragma once

#include <memory>
#include <string>

#include "game/sdk/IAnalysisAdapter.h"

class EXAnalysis {
public:
    EXAnalysis() = delete;
    static void Init(std::shared_ptr<IAnalysisAdapter> adapter);
    static IAnalysisAdapter* Adapter();
    static void CustomEvent(const std::string& eventID,
                            const ZVPluginSDK::ZVAnalysisParameters* parameters = nullptr);
};
