// EXAnalysis: the static analytics facade. Events go to the installed adapter (the SDK facade
// installs one once the plugin's analytics service is set up); until then they are dropped.
#pragma once

#include <map>
#include <memory>
#include <string>

class IAnalysisAdapter {
public:
    virtual ~IAnalysisAdapter() = default;
    virtual void CustomEvent(const std::string& eventID,
                             const std::map<std::string, std::string>& parameters) = 0;
};

class EXAnalysis {
public:
    EXAnalysis() = delete;
    static void Init(std::shared_ptr<IAnalysisAdapter> adapter);
    static void CustomEvent(const std::string& eventID,
                            const std::map<std::string, std::string>& parameters = {});

private:
    static std::shared_ptr<IAnalysisAdapter>& m_AnalysisAdapter();
};
