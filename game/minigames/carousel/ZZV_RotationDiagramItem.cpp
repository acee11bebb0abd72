// One carousel picture: its drag, its glide and its drawing order.
#include "game/minigames/carousel/ZZV_RotationDiagramItem.h"

#include "engine/core/Core.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// Carries one picture through the ring: it collects a drag, passes the total to its listener, and
// moves to whatever position record it is given. PlaceAt jumps to the record while SetPosData
// tweens to it, and both leave the sibling index to the Wait routine. `wait_` holds the latest
// such routine, so a newer move can cancel the pending one.
engine::Image* ZZV_RotationDiagramItem::image() {
    if (!_image) _image = GetComponent<engine::Image>();
    return _image.get();
}

engine::RectTransform* ZZV_RotationDiagramItem::rect() {
    if (!_rect) _rect = dynamic_cast<engine::RectTransform*>(transform());
    return _rect.get();
}

void ZZV_RotationDiagramItem::SetParent(engine::Transform* parent) {
    gameObject()->SetParent(parent ? parent->gameObject() : nullptr, false);
}

void ZZV_RotationDiagramItem::SetSprite(std::shared_ptr<engine::Sprite> sprite) {
    if (engine::Image* img = image()) img->sprite = std::move(sprite);
}

// The second modulo handles negative steps, as C++ keeps the sign of the dividend: PosId 0 with
// symbol -1 in a ring of 5 gives -1, then 4. An empty ring returns early, since modulo zero is
// undefined.
void ZZV_RotationDiagramItem::ChangeId(int symbol, int totalItemNum) {
    if (totalItemNum <= 0) return;
    PosId = ((PosId + symbol) % totalItemNum + totalItemNum) % totalItemNum;
}

// Offset and scale change at once, but the drawing order still follows after half of `_aniTime`.
void ZZV_RotationDiagramItem::PlaceAt(const ItemPosData& data) {
    engine::Vec3 local = transform()->localPosition();
    transform()->set_localPosition({data.X, local.y, local.z});
    transform()->set_localScale({data.ScaleTimes, data.ScaleTimes, 1});
    if (wait_) StopRoutine(wait_);
    wait_ = StartRoutine(Wait(data));
}

void ZZV_RotationDiagramItem::SetPosData(const ItemPosData& data) {
    // Ends the earlier tweens first, so that two glides do not drive the same transform.
    engine::Tween::Stop(gameObject());
    engine::Tween::MoveTo(
        gameObject(), engine::TweenAxis::X, data.X,
        engine::TweenOptions().Time(_aniTime).Local().Ease(engine::EaseType::easeInOutQuad));
    engine::Tween::ScaleTo(gameObject(), {data.ScaleTimes, data.ScaleTimes, 1},
                           engine::TweenOptions().Time(_aniTime).Ease(engine::EaseType::easeInOutQuad));
    // Without this, the wait of an earlier move could still apply its outdated drawing order.
    if (wait_) StopRoutine(wait_);
    wait_ = StartRoutine(Wait(data));
}

// Takes the record by value because the routine resumes after its caller has returned. With
// `_aniTime` at 1, the order changes after 0.5 seconds.
engine::Routine ZZV_RotationDiagramItem::Wait(ItemPosData data) {
    co_await engine::Seconds{_aniTime * 0.5};
    gameObject()->SetSiblingIndex(data.Order);
}

void ZZV_RotationDiagramItem::OnDrag(engine::PointerEventData& data) {
    _offsetX += data.delta.x;
}

// The sum is the net movement: 30 right and then 50 left reports -20. It is cleared even without a
// listener, so the next drag starts from zero.
void ZZV_RotationDiagramItem::OnEndDrag(engine::PointerEventData&) {
    if (_moveAction) _moveAction(_offsetX);
    _offsetX = 0;
}

void ZZV_RotationDiagramItem::Reflect(engine::TypeBuilder<ZZV_RotationDiagramItem>& t) {
    t.Base<engine::Behaviour>()
        .Field("PosId", &ZZV_RotationDiagramItem::PosId)
        .Field("_offsetX", &ZZV_RotationDiagramItem::_offsetX)
        .Field("_aniTime", &ZZV_RotationDiagramItem::_aniTime);
}
