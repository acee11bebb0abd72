#include "game/levels/LevelEvent.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameFacade.h"

void LevelEvent::Reflect(engine::TypeBuilder<LevelEvent>& type) {
    type.Base<engine::Behaviour>().Method("OnClickLevelBt", &LevelEvent::OnClickLevelBt);
}

void LevelEvent::Awake() {
    mImage_ = GetComponent<engine::Image>();
    if (transform()->childCount() > 0) pass_Img = transform()->GetChild(0)->gameObject();
}

void LevelEvent::Start() {
    scaleAni = {1.05f, 1.05f, 1};
    if (auto* button = GetComponent<engine::Button>()) {
        engine::Ref<LevelEvent> self(this);
        button->onClick.AddListener([self] {
            if (self) self->OnClickLevelBt();
        });
    } else {
        engine::Debug::LogError(
            engine::Str(gameObject()->name(), "/LevelEvent: the day button has no Button"));
    }
}

void LevelEvent::OnClickLevelBt() {
    if (!level || !level->UnLock) return;
    if (GameFacade* facade = GameFacade::Instance()) facade->LoadLevel(level);
}
