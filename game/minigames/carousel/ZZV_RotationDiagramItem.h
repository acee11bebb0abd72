// ZZV_RotationDiagramItem: one picture of the carousel. A drag over it sums the pointer's
// horizontal movement; when the drag ends the sum goes to the carousel (its move listener), which
// turns the ring. SetPosData glides the picture to its position's offset and scale over _aniTime
// and, half-way through, puts it at its position's drawing order among the carousel's children.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "game/minigames/carousel/ItemPosData.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Transform;
}  // namespace engine

class ZZV_RotationDiagramItem : public engine::Behaviour,
                                public engine::DragHandler,
                                public engine::EndDragHandler {
public:
    int PosId = 0;
    std::function<void(float)> _moveAction;
    float _offsetX = 0;
    float _aniTime = 1;  // seconds of one move; the drawing order changes at its half

    void SetParent(engine::Transform* parent);
    void SetSprite(std::shared_ptr<engine::Sprite> sprite);
    void AddMoveListener(std::function<void(float)> onMove) { _moveAction = std::move(onMove); }
    // PosId moves by `symbol` places round a ring of totalItemNum (brought back into 0 … n − 1).
    void ChangeId(int symbol, int totalItemNum);
    void SetPosData(const ItemPosData& data);
    // At once, without the glide (the carousel's first layout).
    void PlaceAt(const ItemPosData& data);

    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    engine::Image* image();
    engine::RectTransform* rect();

    static void Reflect(engine::TypeBuilder<ZZV_RotationDiagramItem>& type);

private:
    engine::Routine Wait(ItemPosData data);
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::RectTransform> _rect;
    engine::RoutineId wait_ = 0;
};
