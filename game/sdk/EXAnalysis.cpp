#include "game/sdk/EXAnalysis.h"

std::shared_ptr<IAnalysisAdapter>& EXAnalysis::m_AnalysisAdapter() {
    static std::shared_ptr<IAnalysisAdapter> adapter;
    return adapter;
}

void EXAnalysis::Init(std::shared_ptr<IAnalysisAdapter> adapter) {
    m_AnalysisAdapter() = std::move(adapter);
}

void EXAnalysis::CustomEvent(const std::string& eventID,
                             const std::map<std::string, std::string>& parameters) {
    if (auto& adapter = m_AnalysisAdapter()) adapter->CustomEvent(eventID, parameters);
}
