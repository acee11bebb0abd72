// The item-received pop-up.
#include "game/inventory/GetItem_Panel.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"

engine::GameObject* GetItem_Panel::Frame() const {
    return GetItem_Img ? GetItem_Img->gameObject()->parent() : nullptr;
}

// The scale is reset first because an earlier item may have left it at 1.66. The sprite goes in
// before SetNativeSize, which takes its size from it, and the push comes last so the panel enters
// with the new picture.
void GetItem_Panel::SetGetItemInfo(const std::shared_ptr<engine::Sprite>& s, bool fillOut) {
    if (GetItem_Img) {
        GetItem_Img->transform()->set_localScale({1, 1, 1});
        GetItem_Img->sprite = s;
        GetItem_Img->SetNativeSize();
        if (fillOut) GetItem_Img->transform()->set_localScale({1.66f, 1.66f, 1.66f});
    }
    UIManager::Instance().PushPanel(UIPanelType::GetItem_Panel);
}

void GetItem_Panel::OnEnter() {
    engine::CanvasGroup* group = OwnCanvasGroup(canvasGroup);
    if (group) group->alpha = 1;
    if (GameFacade* facade = GameFacade::Instance()) {
        if (facade->ZZ) facade->ZZ->SetActive(true);
    }
    if (engine::GameObject* frame = Frame()) {
        // Starting from 0 makes the pop play in full on a repeated push, when the frame is already
        // at 1.
        frame->transform()->set_localScale({0, 0, 0});
        engine::Tween::ScaleTo(frame, {1, 1, 1}, engine::TweenOptions().Time(0.1f));
    }
    if (group) group->blocksRaycasts = true;
}

void GetItem_Panel::OnExit() {
    engine::CanvasGroup* group = OwnCanvasGroup(canvasGroup);
    if (group) group->blocksRaycasts = false;
    if (GameFacade* facade = GameFacade::Instance()) {
        if (facade->ZZ) facade->ZZ->SetActive(false);
    }
    if (engine::GameObject* frame = Frame()) {
        // Closing within the 0.1 s of the pop would otherwise leave the tween running, and it
        // would scale the frame up again after the reset.
        engine::Tween::Stop(frame);
        frame->transform()->set_localScale({0, 0, 0});
    }
    if (group) group->alpha = 0;
}

void GetItem_Panel::OnClickOk_Bt() {
    UIManager::Instance().PopPanel();
    PlayBtAudioSound();
}

void GetItem_Panel::ShowBlocksRaycasts() {
    if (engine::CanvasGroup* group = OwnCanvasGroup(canvasGroup)) group->blocksRaycasts = true;
}

void GetItem_Panel::Reflect(engine::TypeBuilder<GetItem_Panel>& type) {
    type.Base<CanvasGroupPanel>()
        .Field("GetItem_Img", &GetItem_Panel::GetItem_Img)
        .Field("OK_Bt", &GetItem_Panel::OK_Bt)
        .Method("OnClickOk_Bt", &GetItem_Panel::OnClickOk_Bt)
        .Method("ShowBlocksRaycasts", &GetItem_Panel::ShowBlocksRaycasts);
}
