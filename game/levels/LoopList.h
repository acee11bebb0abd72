// LoopList: a vertical scroll list of any length drawn with as many row objects as fit in its
// view plus one. It sits on a scroll view whose content is "Viewport/Content"; the rows are copies
// of the template "LoopListItem" (an "Image" and a "Text" child), reused as the list scrolls (see
// LoopListItem). The entries are the sprites under "Icon", each described by its own name, unless
// a screen gives its own entries (SetModels) — the item gallery keeps the icons and writes each
// item's description in the player's language.
#pragma once

#include <vector>

#include "engine/core/Core.h"
#include "game/levels/LoopListItemModel.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
template <typename T>
class TypeBuilder;
}  // namespace engine

class LoopListItem;

class LoopList : public engine::Behaviour {
public:
    static constexpr const char* kIconFolder = "Icon";
    static constexpr const char* kItemTemplate = "LoopListItem";

    float OffsetY = 0;

    // The entries under "Icon", in the atlas's order.
    static std::vector<LoopListItemModel> GetModel();
    // Replaces the entries; before the list starts they take the place of "Icon"'s, afterwards the
    // content's height and every row follow at once.
    void SetModels(std::vector<LoopListItemModel> models);
    const std::vector<LoopListItemModel>& models() const { return _models; }
    const std::vector<engine::Ref<LoopListItem>>& items() const { return _items; }
    float itemHeight() const { return _itemHeight; }

    int GetShowItemNum(float itemHeight, float offset) const;
    const LoopListItemModel& GetData(int index) const;
    // What the scroll view's value change runs: every row checks its id against the range.
    void ValueChange(engine::Vec2 position);

    static void Reflect(engine::TypeBuilder<LoopList>& type);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetUp();
    void SpwanItem(int num, const engine::GameObject& itemTemplate);
    void SetContentSize();

    float _itemHeight = 0;
    engine::Ref<engine::RectTransform> _content;
    std::vector<engine::Ref<LoopListItem>> _items;
    std::vector<LoopListItemModel> _models;
    bool _modelsGiven = false;
    bool _setUp = false;
    engine::Ref<engine::ScrollRect> _scroll;
    int _listener = 0;
};
