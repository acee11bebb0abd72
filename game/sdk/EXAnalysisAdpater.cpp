/*
 * Asks for the analytics service at each event, so one that appears later is used without
 * reinstalling the adapter.
 */
#include "game/sdk/EXAnalysisAdpater.h"

#include "game/sdk/ZVPluginSDKMgr.h"

void EXAnalysisAdpater::CustomEvent(const std::string& eventID,
                                    const ZVPluginSDK::ZVAnalysisParameters* parameters) {
    if (ZVPluginSDK::ZVAnalysisPlugin* plugin = ZVPluginSDK::ZVPluginSDKMgr::ZVAnalysisPlugin())
        plugin->CustomEvent(eventID, parameters);
}
