/*
 * Answers taps on a day button by entering the bound level or shaking the card. Start connects the
 * button's click to OnClickLevelBt, which reads the level record at the moment of the tap, so an
 * unlock made by LevelSystem takes effect without rebinding. The image and badge are looked up on
 * demand and cached, because LevelSystem may ask for them before Awake has run.
 */
#include "game/levels/LevelEvent.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"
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
    // The click listener holds a Ref and tests it, so a click that arrives after this component is
    // destroyed does nothing.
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
    // The badge is found by position: it must stay the button's first child.
    if (!passImg_ && !IsDestroyed() && !gameObject()->children().empty()) {
        passImg_ = gameObject()->children().front().get();
    }
    return passImg_.get();
}

namespace {

constexpr const char* kShakeTween = "LockedShake";

void PlayClip(std::string_view path) {
    GameFacade* facade = GameFacade::InstanceIfAny();
    if (!facade) return;
    facade->PlaySoundEffect(
        std::dynamic_pointer_cast<engine::AudioClip>(engine::Resources::Load("audio", path)));
}

}  // namespace

void LevelEvent::OnClickLevelBt() {
    // No record is bound to a surplus button, so it neither sounds nor shakes.
    if (!level) return;
    if (!level->UnLock) {
        ShakeLocked();
        return;
    }
    PlayClip("Audios/anniu_duang");
    if (GameFacade* facade = GameFacade::Instance()) facade->LoadLevel(level);
}

void LevelEvent::ShakeLocked() {
    PlayClip("Audios/locked");
    // A tap during a shake starts it again from the card's own place, so taps never walk it away.
    engine::Tween::Stop(gameObject(), kShakeTween);
    // The first shake records the card's place and later ones restore it. With rest at x 100, a
    // tap while the card is at 110 starts again from 100. The old tween is stopped beforehand so
    // it cannot move the card after the reset.
    if (restPosition_) {
        transform()->set_localPosition(*restPosition_);
    } else {
        restPosition_ = transform()->localPosition();
    }
    // The punch easing swings the card out and back, so it ends where it began.
    engine::Tween::MoveBy(
        gameObject(), {16, 0, 0},
        engine::TweenOptions().Time(0.45f).Ease(engine::EaseType::punch).Local().Name(kShakeTween));
}
