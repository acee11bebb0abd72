// Opening and closing panels from a block.
#include "game/commands/PanelCommands.h"

#include <optional>

#include "engine/core/Core.h"
#include "engine/flow/FlowCodecs.h"
#include "game/core/UIManager.h"
#include "game/core/UIPanelType.h"

namespace {
// The panel whose value name is exactly `name` (case-sensitive).
std::optional<UIPanelType> PanelTypeNamed(const std::string& name) {
    for (int value = 0; value <= static_cast<int>(UIPanelType::Achievement_Panel); ++value) {
        const auto type = static_cast<UIPanelType>(value);
        if (name == UIPanelTypeName(type)) return type;
    }
    return std::nullopt;
}
}  // namespace

void PushPanelByPlot::OnEnter() {
    const std::optional<UIPanelType> type = PanelTypeNamed(PanelName);
    if (!type) {
        // Opening some other screen instead would leave the player somewhere the level did not
        // mean; the block waits here and the log says which command to fix.
        engine::Debug::LogError(
            engine::Str(Where(), ": \"", PanelName, "\" is not the name of a panel; the block waits here"));
        return;
    }
    UIManager::Instance().PushPanel(*type);
    Continue();
}

void PushPanelByPlot::Reflect(engine::TypeBuilder<PushPanelByPlot>& t) {
    t.Base<engine::Command>().Field("PanelName", &PushPanelByPlot::PanelName);
    engine::CommandInfo(t, "UIPanel", "PushPanel", "显示PanelName的UIPanel界面");
}

void PopPanelByPlot::OnEnter() {
    if (IsPopAll) {
        UIManager::Instance().PopAllPanel();
    } else {
        UIManager::Instance().PopPanel();
    }
    Continue();
}

void PopPanelByPlot::Reflect(engine::TypeBuilder<PopPanelByPlot>& t) {
    t.Base<engine::Command>().Field("IsPopAll", &PopPanelByPlot::IsPopAll);
    engine::CommandInfo(t, "UIPanel", "PopPanel", "把PanelName的UIPanel界面隐藏");
}
