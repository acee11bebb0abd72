/*
 * Fills a scroll view with a small fixed set of rows that stand in for a list of any length. SetUp
 * runs once from Start: it picks the entries, measures the row template, spawns the rows, sizes
 * the content and only then listens to the scroll view. From there each scroll change is passed to
 * every row, and rows fetch their entry by index through GetData.
 */
#include "game/levels/LoopList.h"

#include <cmath>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/levels/LoopListItem.h"

namespace {

// GetData returns a reference, so an index out of range needs an object that outlives the call.
const LoopListItemModel kEmpty;

}  // namespace

void LoopList::Reflect(engine::TypeBuilder<LoopList>& type) {
    type.Base<engine::Behaviour>().Field("OffsetY", &LoopList::OffsetY);
}

std::vector<LoopListItemModel> LoopList::GetModel() {
    std::vector<LoopListItemModel> models;
    for (const auto& asset : engine::Resources::LoadAll(kIconFolder)) {
        if (auto sprite = std::dynamic_pointer_cast<engine::Sprite>(asset)) {
            models.push_back({sprite, sprite->name()});
        }
    }
    return models;
}

void LoopList::SetModels(std::vector<LoopListItemModel> models) {
    _models = std::move(models);
    // Recorded separately from the entries so that a list deliberately given as empty is not
    // replaced by the icons in SetUp.
    _modelsGiven = true;
    if (!_setUp) return;
    SetContentSize();
    for (const auto& item : _items) {
        if (item) item->Refresh();
    }
}

void LoopList::Start() {
    SetUp();
}

void LoopList::SetUp() {
    if (_setUp) return;
    // Set before the checks below, so a failed setup is logged once and not tried again.
    _setUp = true;
    if (!_modelsGiven) _models = GetModel();
    engine::Transform* content = transform()->Find("Viewport/Content");
    _content = content ? dynamic_cast<engine::RectTransform*>(content) : nullptr;
    auto prefab = engine::Resources::LoadPrefab(kItemTemplate);
    if (!_content || !prefab || prefab->templates().empty()) {
        engine::Debug::LogError(engine::Str(
            "LoopList on \"", gameObject()->name(),
            "\": ", !_content ? "no child \"Viewport/Content\"" : "no row template \"LoopListItem\"",
            "; the list stays empty"));
        return;
    }
    const engine::GameObject& itemTemplate = *prefab->templates().front();
    auto* templateRect = dynamic_cast<const engine::RectTransform*>(itemTemplate.transform());
    _itemHeight = templateRect ? templateRect->rect().height : 0;
    SpwanItem(GetShowItemNum(_itemHeight, OffsetY), itemTemplate);
    SetContentSize();
    _scroll = GetComponent<engine::ScrollRect>();
    // The listener captures this directly, which is why OnDestroy has to remove it by the kept id.
    if (_scroll) _listener = _scroll->onValueChanged.AddListener([this](engine::Vec2 v) { ValueChange(v); });
}

void LoopList::OnDestroy() {
    if (_scroll) _scroll->onValueChanged.RemoveListener(_listener);
}

int LoopList::GetShowItemNum(float itemHeight, float offset) const {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    const float pitch = itemHeight + offset;
    // Written as a negated test so that a NaN pitch is caught along with zero and negative ones;
    // the list then falls back to one row.
    if (!rect || !(pitch > 0)) return 1;
    // A view 500 high with a pitch of 120 needs 5 rows to cover it, plus one for the row partly
    // scrolled in: 6.
    return static_cast<int>(std::ceil(rect->rect().height / pitch)) + 1;
}

void LoopList::SpwanItem(int num, const engine::GameObject& itemTemplate) {
    for (int id = 0; id < num; ++id) {
        engine::GameObject* row = engine::GameObject::Instantiate(itemTemplate, _content.get());
        auto* item = row->AddComponent<LoopListItem>();
        item->AddGetDataListener([this](int index) -> const LoopListItemModel& { return GetData(index); });
        item->Init(id, OffsetY, num);
        _items.emplace_back(item);
    }
}

void LoopList::SetContentSize() {
    if (!_content) return;
    const float count = static_cast<float>(_models.size());
    // Gaps lie only between rows: 10 rows of 100 with an offset of 20 make 1000 + 180 = 1180. The
    // empty case is separate because count - 1 would subtract a gap.
    const float height = count > 0 ? _itemHeight * count + OffsetY * (count - 1) : 0;
    _content->SetSizeWithCurrentAnchors(1, height);
}

const LoopListItemModel& LoopList::GetData(int index) const {
    if (index < 0 || index >= static_cast<int>(_models.size())) return kEmpty;
    return _models[static_cast<size_t>(index)];
}

void LoopList::ValueChange(engine::Vec2) {
    for (const auto& item : _items) {
        if (item) item->OnValueChange();
    }
}
