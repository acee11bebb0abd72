#include "game/levels/LevelEvent.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameFacade.h"
#include "game/levels/Level.h"

void LevelEvent::Reflect(engine::TypeBuilder<LevelEvent>& type) {
    type.Base<engine::Behaviour>()
        .Field("firstClick", &LevelEvent::firstClick)
        .Field("scaleAni", &LevelEvent::scaleAni)
        .Method("OnClickLevelBt", &LevelEvent::OnClickLevelBt);
}

void LevelEvent::Awake() {
    mImage();
    pass_Img();
}

void LevelEvent::Start() {
    scaleAni = {1.05f, 1.05f, 1.0f};
    engine::Button* button = gameObject()->GetComponent<engine::Button>();
    if (!button) {
        engine::Debug::LogError(
            engine::Str(gameObject()->name(), "/LevelEvent: the day button has no Button"));
        return;
    }
    engine::Ref<LevelEvent> self(this);
    button->onClick.AddListener([self] {
        if (self) self->OnClickLevelBt();
    });
}

engine::Image* LevelEvent::mImage() {
    if (!image_ && !IsDestroyed()) image_ = gameObject()->GetComponent<engine::Image>();
    return image_.get();
}

engine::GameObject* LevelEvent::pass_Img() {
    if (!passImg_ && !IsDestroyed() && !gameObject()->children().empty()) {
        passImg_ = gameObject()->children().front().get();
    }
    return passImg_.get();
}

void LevelEvent::OnClickLevelBt() {
    if (!level || !level->UnLock) return;
    if (GameFacade* facade = GameFacade::Instance()) facade->LoadLevel(level);
}
