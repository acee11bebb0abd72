// TuXing: one symbol of the slot machine (nine of them under LaoHuJiComponent, three per reel, the
// reel's head first). A spin, frame by frame:
//
//   MoveTx               cover layers on; local y drops to −1 at `speed`
//   OnFirstMoveComplete  jump to (0, 2); loop 2 → −1 at `speed`; StopTurnAni in `waitTime` s
//   StopTurnAni          tweens stopped; the kind steps Three → Two → One → Three (or, once a
//                        coin is in, the Two picture shows and the machine takes over); back to
//                        the resting y at `speed` ÷ 5, then the machine's OnCompleteRowMove
//
// `isSpinning` holds from MoveTx until the symbol is back at rest (or the coin path took it), so
// the machine can refuse a tap on a reel that is still moving.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/minigames/slotmachine/TxType.h"

namespace engine {
class SpriteRenderer;
template <typename T>
class TypeBuilder;
}  // namespace engine

class LaoHuJiComponent;

class TuXing : public engine::Behaviour {
public:
    TxType CurrTxType = TxType::Null;
    float speed = 10;
    float waitTime = 3;
    engine::Vec2 OriPositon;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<LaoHuJiComponent> laoHuJiComponent;

    void MoveTx();
    void OnFirstMoveComplete();
    void StopTurnAni();
    // The machine calls this when the symbol's last movement has ended.
    void MarkAtRest() { spinning_ = false; }
    bool isSpinning() const { return spinning_; }

    // Three → Two → One → Three.
    static TxType NextKind(TxType kind);

    static void Reflect(engine::TypeBuilder<TuXing>& type);

protected:
    void Start() override;

private:
    void ShowKindSprite(int index);
    bool spinning_ = false;
};
