/*
 * Gives panels a shared button sound, a bounded page count and the switching of their canvas
 * group. Start fills ButtonClip, which PlayBtAudioSound later hands to the facade, so a panel
 * whose override skips the base Start may play without a clip. Showing and hiding both go through
 * OwnCanvasGroup, which fills the reference that the derived panel keeps.
 */
#include "game/core/BasePanel.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameFacade.h"

namespace {
constexpr std::string_view kButtonClip = "Audios/anniu_duang";
}

void BasePanel::Reflect(engine::TypeBuilder<BasePanel>& type) {
    type.Base<engine::Behaviour>().Field("ButtonClip", &BasePanel::ButtonClip);
}

void BasePanel::Start() {
    // A clip set in the scene is kept; the default is loaded only into an empty field.
    if (!ButtonClip) {
        ButtonClip =
            std::dynamic_pointer_cast<engine::AudioClip>(engine::Resources::Load("audio", kButtonClip));
    }
}

void BasePanel::PlayBtAudioSound() {
    if (GameFacade* facade = GameFacade::Instance()) facade->PlaySoundEffect(ButtonClip);
}

int BasePanel::CheckedPageCount(int pages) const {
    if (pages >= 0 && pages <= kMaxPages) return pages;
    // The nearest bound is used: 1200 pages become 1000, and -3 become 0.
    const int kept = std::clamp(pages, 0, kMaxPages);
    engine::Debug::LogError(engine::Str(gameObject()->name(), "/", TypeName(), ": MaxPageNum ", pages,
                                        " is outside 0 to ", kMaxPages, "; ", kept, " pages are used"));
    return kept;
}

engine::CanvasGroup* BasePanel::OwnCanvasGroup(engine::Ref<engine::CanvasGroup>& cached) {
    // Only a found group is remembered. While there is none, each call searches and logs again, so
    // a group added later is still picked up.
    if (!cached) cached = GetComponent<engine::CanvasGroup>();
    if (!cached) {
        engine::Debug::LogError(
            engine::Str(gameObject()->name(), "/", TypeName(),
                        ": the panel's object has no CanvasGroup, so it cannot show or hide"));
    }
    return cached.get();
}

void BasePanel::ShowCanvasGroup(engine::Ref<engine::CanvasGroup>& cached) {
    if (engine::CanvasGroup* group = OwnCanvasGroup(cached)) {
        group->alpha = 1;
        group->blocksRaycasts = true;
    }
}

void BasePanel::HideCanvasGroup(engine::Ref<engine::CanvasGroup>& cached) {
    if (engine::CanvasGroup* group = OwnCanvasGroup(cached)) {
        group->blocksRaycasts = false;
        group->alpha = 0;
    }
}
