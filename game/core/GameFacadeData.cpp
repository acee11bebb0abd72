// The facade and its data flowchart: the shared variables the start-up writes and caches, and the
// menu volume they show.
#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/flow/Flowchart.h"
#include "engine/platform/Prefs.h"
#include "game/core/GameFacade.h"
#include "game/core/TagTool.h"

namespace {
// The music's share of the menu volume, as the data flowchart's "BGVolume" has it.
constexpr float kMusicShare = 0.3f;
}  // namespace

void GameFacade::SetDataFlowchartTestFlag(bool isTest) {
    if (!DataFlowchart) {
        engine::Debug::LogError("GameFacade: no data flowchart is set on the facade");
        return;
    }
    DataFlowchart->SetBooleanVariable("IsTest", isTest);
}

void GameFacade::BindCameraStops() {
    if (!DataFlowchart) return;
    rMove = DataFlowchart->Handle<engine::Vec3>("CamareRMove");
    r2Move = DataFlowchart->Handle<engine::Vec3>("CamareR2Move");
    lMove = DataFlowchart->Handle<engine::Vec3>("CamareLMove");
}

float GameFacade::MenuVolume() const {
    const float saved = engine::Prefs::GetFloat(TagTool::Prefs_Volume, 1.0f);
    return std::isfinite(saved) ? std::clamp(saved, 0.0f, 1.0f) : 1.0f;
}

// The audio system's master volume carries the setting to every sound, whoever plays it; the data
// flowchart's variables only tell flowcharts what it is.
void GameFacade::SetMenuVolume(float volume, bool save) {
    volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
    if (save) engine::Prefs::SetFloat(TagTool::Prefs_Volume, volume);
    engine::AudioSystem::Current().set_masterVolume(volume);
    if (!DataFlowchart) return;
    DataFlowchart->SetFloatVariable("Volume", volume);
    DataFlowchart->SetFloatVariable("BGVolume", volume * kMusicShare);
}
