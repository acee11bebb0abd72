// ZZV_RotationDiagram2D: a ring of pictures the player turns by dragging. Built at start, one item
// per sprite: position i of n sits at ring fraction i/n, the front (fraction 0) in the middle at
// ScaleTimesMax, a quarter turn right-most, half a turn in the middle at the back at ScaleTimesMin,
// three quarters left-most; the larger an item's scale, the later it is drawn. A drag that ends
// with the pointer further right turns the ring one step right (every PosId + 1), any other drag
// one step left.
//
// Which picture is in front is written, after the start and after every turn, into the integer
// variable FrontVariable of Flowchart (when both are set), so the level's blocks can test it. A
// turn that arrives while the ring is still moving is ignored; a carousel without sprites logs
// and stays empty. A turn plays TurnSound when the level gives one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/minigames/carousel/ItemPosData.h"

namespace engine {
class AudioClip;
class Flowchart;
class Sprite;
}  // namespace engine

class ZZV_RotationDiagramItem;

class ZZV_RotationDiagram2D : public engine::Behaviour {
public:
    engine::Vec2 ItemSize{100, 100};
    std::vector<std::shared_ptr<engine::Sprite>> ItemSprites;
    float Offset = 0;
    float ScaleTimesMin = 0.5f;
    float ScaleTimesMax = 1;
    std::vector<engine::Ref<ZZV_RotationDiagramItem>> _items;
    std::vector<ItemPosData> _posData;
    engine::Ref<engine::Flowchart> Flowchart;
    std::string FrontVariable;
    std::shared_ptr<engine::AudioClip> TurnSound;  // played once per turn, when set

    // Turns the ring one step: right for a positive distance, left otherwise.
    void Change(float offsetX);
    // Turns it by `symbol` positions.
    void Change(int symbol);
    // The index (in ItemSprites order) of the picture in front; −1 without pictures.
    int FrontIndex() const;
    bool isMoving() const;

    // A position's horizontal offset and scale at ring fraction `radio` (0 … 1); outside that range
    // "当前比例必须是0-1的值" is logged and 0 returned.
    static float GetX(float radio, float length);
    static float GetScaleTimes(float radio, float max, float min);

    static void Reflect(engine::TypeBuilder<ZZV_RotationDiagram2D>& type);

protected:
    void Start() override;

private:
    void ReportFront();
    std::vector<size_t> ByTargetOrder() const;
    double busyUntil_ = -1;
};
