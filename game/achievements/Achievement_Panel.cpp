#include "game/achievements/Achievement_Panel.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "game/core/UIManager.h"
#include "game/core/panels/JieSuan_Panel.h"

void Achievement_Panel::Reflect(engine::TypeBuilder<Achievement_Panel>& type) {
    type.Base<CanvasGroupPanel>()
        .Field("Return_Bt", &Achievement_Panel::Return_Bt)
        .Method("OnClickReturnBt", &Achievement_Panel::OnClickReturnBt);
}

void Achievement_Panel::Start() {
    CanvasGroupPanel::Start();
    if (!Return_Bt) return;
    engine::Ref<Achievement_Panel> self(this);
    Return_Bt->onClick.AddListener([self] {
        if (self) self->OnClickReturnBt();
    });
}

void Achievement_Panel::OnClickReturnBt() {
    UIManager& panels = UIManager::Instance();
    panels.PopPanel();
    // Opened over the result screen, the album leaves it as it was; from the level select, it
    // gave that panel's place up and hands it back.
    const auto& stack = panels.panelStack();
    const bool overResult = !stack.empty() && dynamic_cast<JieSuan_Panel*>(stack.back().get()) != nullptr;
    if (!overResult) panels.PushPanel(UIPanelType::Level_Panel);
    PlayBtAudioSound();
}
