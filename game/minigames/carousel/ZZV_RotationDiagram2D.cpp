// The picture carousel: building the ring, its positions and its turns.
#include "game/minigames/carousel/ZZV_RotationDiagram2D.h"

#include <algorithm>
#include <numeric>

#include "engine/assets/Sprite.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/flow/Flowchart.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/MiniGameLog.h"
#include "game/minigames/carousel/ZZV_RotationDiagramItem.h"

namespace {
// Builds a flat ring of pictures and turns it by moving ids, not by reordering the items. Start
// makes one item per sprite and fills `_posData` with one record per ring position; an item's
// PosId is its index into that table. A finished drag reaches Change through the item's listener,
// which shifts the ids, sends the items to their new records and reports the front picture to the
// flowchart. `_items` keeps sprite order throughout, and `busyUntil_` holds back further turns
// until the current one has ended.
constexpr const char* kRadioError = "当前比例必须是0-1的值";
}

// The three pieces meet at a quarter and three quarters, so the offset has no jumps. With length
// 400, fractions 0, 0.25, 0.5 and 0.75 give 0, 100, 0 and -100.
float ZZV_RotationDiagram2D::GetX(float radio, float length) {
    if (radio < 0 || radio > 1) {
        engine::Debug::LogError(kRadioError);
        return 0;
    }
    if (radio < 0.25f) return radio * length;
    if (radio < 0.75f) return (0.5f - radio) * length;
    return (radio - 1) * length;
}

// Falls linearly from `max` at the front to `min` half-way round, then rises again. With max 1 and
// min 0.5, `d` is 1, so fractions 0.25 and 0.75 both give 0.75.
float ZZV_RotationDiagram2D::GetScaleTimes(float radio, float max, float min) {
    if (radio < 0 || radio > 1) {
        engine::Debug::LogError(kRadioError);
        return 0;
    }
    float d = (max - min) * 2;
    return radio < 0.5f ? max - d * radio : max - d * (1 - radio);
}

void ZZV_RotationDiagram2D::Start() {
    _items.clear();
    _posData.clear();
    if (ItemSprites.empty()) {
        engine::Debug::LogError(engine::Str(game::ObjectPath(gameObject()),
                                            ": the carousel has no sprites (ItemSprites); it stays empty"));
        return;
    }
    engine::GameObject* templ =
        engine::GameObject::CreateWith<engine::RectTransform>("Template", transform());
    static_cast<engine::RectTransform*>(templ->transform())->set_sizeDelta(ItemSize);
    templ->AddComponent<engine::Image>();
    templ->AddComponent<ZZV_RotationDiagramItem>();
    for (size_t i = 0; i < ItemSprites.size(); ++i) {
        engine::GameObject* copy = engine::GameObject::Instantiate(*templ, transform());
        // Named after its picture, so a level's logic and its tests can tell the items apart.
        if (ItemSprites[i]) copy->set_name(ItemSprites[i]->name());
        auto* item = copy->GetComponent<ZZV_RotationDiagramItem>();
        item->SetParent(transform());
        item->SetSprite(ItemSprites[i]);
        // The listener holds a Ref and checks it on each call, so a drag that ends after the
        // carousel is gone does nothing.
        item->AddMoveListener([self = engine::Ref<ZZV_RotationDiagram2D>(this)](float offsetX) {
            if (ZZV_RotationDiagram2D* carousel = self.get()) carousel->Change(offsetX);
        });
        _items.emplace_back(item);
    }
    engine::Object::Destroy(templ);

    const int n = static_cast<int>(_items.size());
    const float length = (ItemSize.x + Offset) * static_cast<float>(n);
    float radio = 0;
    for (int i = 0; i < n; ++i) {
        _items[static_cast<size_t>(i)]->PosId = i;
        ItemPosData data;
        data.X = GetX(radio, length);
        data.ScaleTimes = GetScaleTimes(radio, ScaleTimesMax, ScaleTimesMin);
        _posData.push_back(data);
        radio += 1.0f / static_cast<float>(n);
    }
    // Ranks the positions by scale: `byScale` lists position indexes from smallest to largest, and
    // the place in that list becomes the drawing order. Four positions with scales 1, 0.75, 0.5
    // and 0.75 get orders 3, 1, 0 and 2; the stable sort settles the tie by position index.
    std::vector<size_t> byScale(_posData.size());
    std::iota(byScale.begin(), byScale.end(), size_t{0});
    std::stable_sort(byScale.begin(), byScale.end(),
                     [&](size_t a, size_t b) { return _posData[a].ScaleTimes < _posData[b].ScaleTimes; });
    for (size_t order = 0; order < byScale.size(); ++order)
        _posData[byScale[order]].Order = static_cast<int>(order);

    for (size_t i : ByTargetOrder()) _items[i]->PlaceAt(_posData[static_cast<size_t>(_items[i]->PosId)]);
    ReportFront();
}

// Sorts by the records the current PosIds point to, so the ids must be final before this is
// called. Items that no longer exist are left out, which lets callers use the returned indexes
// without a null check.
std::vector<size_t> ZZV_RotationDiagram2D::ByTargetOrder() const {
    // Each item moves itself to its drawing order when its wait ends; done lowest order first,
    // every move leaves the places already settled alone, so the ring ends up fully in order.
    std::vector<size_t> items;
    for (size_t i = 0; i < _items.size(); ++i)
        if (_items[i]) items.push_back(i);
    std::stable_sort(items.begin(), items.end(), [&](size_t a, size_t b) {
        return _posData[static_cast<size_t>(_items[a]->PosId)].Order <
               _posData[static_cast<size_t>(_items[b]->PosId)].Order;
    });
    return items;
}

bool ZZV_RotationDiagram2D::isMoving() const {
    return engine::Time::timeAsDouble() < busyUntil_;
}

// The literals are ints, so this calls the overload below and not itself. Only the sign of the
// drag counts, not its length.
void ZZV_RotationDiagram2D::Change(float offsetX) {
    Change(offsetX > 0 ? 1 : -1);
}

void ZZV_RotationDiagram2D::Change(int symbol) {
    const int n = static_cast<int>(_items.size());
    if (n == 0 || isMoving()) return;
    float aniTime = 0;
    // All ids move before any item is sent off, because ByTargetOrder sorts by the new ids. `n`
    // still counts items that are gone, which keeps it equal to the number of position records.
    for (const auto& item : _items)
        if (item) item->ChangeId(symbol, n);
    for (size_t i : ByTargetOrder()) {
        ZZV_RotationDiagramItem* item = _items[i].get();
        item->SetPosData(_posData[static_cast<size_t>(item->PosId)]);
        aniTime = std::max(aniTime, item->_aniTime);
    }
    // The slowest item decides how long further turns are ignored.
    busyUntil_ = engine::Time::timeAsDouble() + aniTime;
    game::PlayMiniGameSound(TurnSound);
    ReportFront();
}

// With four items, one step right takes the item at PosId 3 to 0, so the front index goes from 0
// to 3.
int ZZV_RotationDiagram2D::FrontIndex() const {
    for (size_t i = 0; i < _items.size(); ++i)
        if (_items[i] && _items[i]->PosId == 0) return static_cast<int>(i);
    return -1;
}

void ZZV_RotationDiagram2D::ReportFront() {
    if (Flowchart && !FrontVariable.empty()) Flowchart->SetIntegerVariable(FrontVariable, FrontIndex());
}

// Change is overloaded, so the cast picks the float version for the registered method.
void ZZV_RotationDiagram2D::Reflect(engine::TypeBuilder<ZZV_RotationDiagram2D>& t) {
    t.Base<engine::Behaviour>()
        .Field("ItemSize", &ZZV_RotationDiagram2D::ItemSize)
        .Field("ItemSprites", &ZZV_RotationDiagram2D::ItemSprites)
        .Field("Offset", &ZZV_RotationDiagram2D::Offset)
        .Field("ScaleTimesMin", &ZZV_RotationDiagram2D::ScaleTimesMin)
        .Field("ScaleTimesMax", &ZZV_RotationDiagram2D::ScaleTimesMax)
        .Field("_posData", &ZZV_RotationDiagram2D::_posData)
        .Field("Flowchart", &ZZV_RotationDiagram2D::Flowchart)
        .Field("FrontVariable", &ZZV_RotationDiagram2D::FrontVariable)
        .Field("TurnSound", &ZZV_RotationDiagram2D::TurnSound)
        .Method("Change",
                static_cast<void (ZZV_RotationDiagram2D::*)(float)>(&ZZV_RotationDiagram2D::Change));
}
