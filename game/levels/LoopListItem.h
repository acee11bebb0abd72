// LoopListItem: one row object of a LoopList. It shows the entry of its id at its place in the
// content (id × (row height + gap) down from the top). When the list scrolls, a row that left the
// visible id range takes the id that came into view at the other end; a row given an id the list
// does not have keeps what it shows, and a row set up with such an id (a list shorter than its
// rows) shows nothing.
#pragma once

#include <functional>

#include "engine/core/Core.h"
#include "game/levels/LoopListItemModel.h"

namespace engine {
class Image;
class RectTransform;
class Text;
template <typename T>
class TypeBuilder;
}  // namespace engine

class LoopListItem : public engine::Behaviour {
public:
    using GetDataCallback = std::function<const LoopListItemModel&(int index)>;

    engine::RectTransform* Rect();
    engine::Image* Icon();
    engine::Text* Des();
    int id() const { return _id; }
    const LoopListItemModel& model() const { return _model; }

    void Init(int id, float offsetY, int showItemNum);
    void AddGetDataListener(GetDataCallback callback) { _getData = std::move(callback); }
    void OnValueChange();
    // Shows its id again after the entries changed.
    void Refresh() { Show(_id); }

    static void Reflect(engine::TypeBuilder<LoopListItem>& type);

private:
    void UpdateIdRange(int* startId, int* endId);
    void JudgeSelfId(int _startId, int _endId);
    void ChangeId(int id);
    void Show(int id);
    void SetPos();
    bool JudgeIdValid(int id);
    void ShowModel();

    int _id = 0;
    engine::Ref<engine::RectTransform> _rect;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _des;
    GetDataCallback _getData;
    engine::Ref<engine::RectTransform> _content;
    float _offset = 0;
    int _showItemNum = 0;
    LoopListItemModel _model;
};
