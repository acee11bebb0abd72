/*
 * Keeps the analytics adapter in a per-run slot and looks it up for each event, so a replacement
 * receives events from the next one on.
 */
#include "game/sdk/EXAnalysis.h"

#include "game/framework/ZVRunLocal.h"

void EXAnalysis::Init(std::shared_ptr<IAnalysisAdapter> adapter) {
    Zelvo::ZVRunLocal<IAnalysisAdapter>::Slot() = std::move(adapter);
}

IAnalysisAdapter* EXAnalysis::Adapter() {
    return Zelvo::ZVRunLocal<IAnalysisAdapter>::Find();
}

void EXAnalysis::CustomEvent(const std::string& eventID,
                             const ZVPluginSDK::ZVAnalysisParameters* parameters) {
    if (IAnalysisAdapter* adapter = Adapter()) adapter->CustomEvent(eventID, parameters);
}
