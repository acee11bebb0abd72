// One symbol's spin: the drop, the loop, the stop and the way back to rest.
#include "game/minigames/slotmachine/TuXing.h"

#include "engine/core/Core.h"
#include "engine/reflect/Messages.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/GameFacade.h"
#include "game/minigames/slotmachine/LaoHuJiComponent.h"

// The resting position has to be recorded before the first spin, since MoveTx changes y and
// StopTurnAni later returns to the value kept here.
void TuXing::Start() {
    engine::Vec3 local = transform()->localPosition();
    OriPositon = {local.x, local.y};
    if (LaoHuJiComponent* owner = laoHuJiComponent.get()) {
        waitTime = owner->WaitTime;
        speed = owner->Speed;
    }
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

// Counts down and wraps at zero: Two gives 2 - 1 = 1, One gives 1 - 1 = 0 and so 3. Null gives -1,
// which the range check in StopTurnAni keeps away from the sprites.
TxType TuXing::NextKind(TxType kind) {
    int next = static_cast<int>(kind) - 1;
    if (next == 0) next = 3;
    return static_cast<TxType>(next);
}

void TuXing::MoveTx() {
    // Set before the tween starts, so SpinRow refuses this reel from the first moment of the
    // movement.
    spinning_ = true;
    if (GameFacade* facade = GameFacade::Instance()) facade->ShowZzScence();
    engine::Tween::MoveTo(
        gameObject(), engine::TweenAxis::Y, -1,
        engine::TweenOptions().Speed(speed).Local().OnComplete("OnFirstMoveComplete", this));
}

void TuXing::OnFirstMoveComplete() {
    // From y 2 to -1 is 3 units, or 0.3 s a pass at speed 10, so the default wait of 3 s shows
    // about ten passes.
    transform()->set_localPosition({0, 2, 0});
    engine::Tween::MoveTo(gameObject(), engine::TweenAxis::Y, -1,
                          engine::TweenOptions().Speed(speed).Local().Loop(engine::LoopType::loop));
    // The looping tween has no completion handler; this timed call is what ends the loop.
    engine::Invoke(this, "StopTurnAni", waitTime);
}

// The index is zero-based, so Three is shown with index 2. A lost owner or renderer, or an index
// outside the list, leaves the current picture in place.
void TuXing::ShowKindSprite(int index) {
    LaoHuJiComponent* owner = laoHuJiComponent.get();
    engine::SpriteRenderer* renderer = spriteRenderer.get();
    if (!owner || !renderer || index < 0 || index >= static_cast<int>(owner->TxSprite.size())) return;
    renderer->set_sprite(owner->TxSprite[static_cast<size_t>(index)]);
}

void TuXing::StopTurnAni() {
    // The loop has to end first, or it would go on driving y against the movement started next.
    engine::Tween::Stop(gameObject());
    LaoHuJiComponent* owner = laoHuJiComponent.get();
    if (owner && owner->IsTouBi()) {
        // Only the picture changes to Two; CurrTxType keeps its value. The spinning flag is
        // cleared here because this path starts no tween that would call MarkAtRest.
        ShowKindSprite(1);
        spinning_ = false;
        owner->TouBiCompleteMoveAni();
        return;
    }
    // The new kind and its picture are set before the way back begins, so the symbol returns
    // already showing its result.
    CurrTxType = NextKind(CurrTxType);
    int kind = static_cast<int>(CurrTxType);
    if (kind >= 1 && kind <= 3) ShowKindSprite(kind - 1);
    // At rest the symbol reports to the machine, which checks the heads.
    engine::Tween::MoveTo(
        gameObject(), engine::TweenAxis::Y, OriPositon.y,
        engine::TweenOptions().Speed(speed / 5).Local().OnComplete(
            [self = engine::Ref<TuXing>(this), machine = engine::Ref<LaoHuJiComponent>(owner)] {
                // The symbol is marked at rest before the machine is told, so the machine's
                // handler sees it as stopped. Both references are tested because either object may
                // be gone when the tween ends.
                if (TuXing* symbol = self.get()) symbol->MarkAtRest();
                if (LaoHuJiComponent* m = machine.get()) m->OnCompleteRowMove();
            }));
}

// MoveTx and OnFirstMoveComplete pass the next step's method name as a string, which has to match
// the name registered here.
void TuXing::Reflect(engine::TypeBuilder<TuXing>& t) {
    t.Base<engine::Behaviour>()
        .Field("CurrTxType", &TuXing::CurrTxType)
        .Field("speed", &TuXing::speed)
        .Field("waitTime", &TuXing::waitTime)
        .Field("OriPositon", &TuXing::OriPositon)
        .Field("spriteRenderer", &TuXing::spriteRenderer)
        .Field("laoHuJiComponent", &TuXing::laoHuJiComponent)
        .Method("MoveTx", &TuXing::MoveTx)
        .Method("OnFirstMoveComplete", &TuXing::OnFirstMoveComplete)
        .Method("StopTurnAni", &TuXing::StopTurnAni);
}
