// Which row shows which id. A row keeps its id's remainder modulo the row count for its whole
// life (ids 0 … n − 1 at start), and the visible range [start, start + n − 1] holds exactly one id
// of each remainder, so each row that left the range takes the one id of its remainder inside it.
// For a scroll of less than a row that is the id at the other end of the range; after a jump of
// several rows in one frame (a fling, a scroll set from code) every row still lands on its own
// entry, where moving each stray row to the far end would pile them all onto one.
#include "game/levels/LoopListItem.h"

#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void LoopListItem::Reflect(engine::TypeBuilder<LoopListItem>& type) {
    type.Base<engine::Behaviour>();
}

engine::RectTransform* LoopListItem::Rect() {
    if (!_rect) _rect = dynamic_cast<engine::RectTransform*>(transform());
    return _rect.get();
}

engine::Image* LoopListItem::Icon() {
    if (!_icon) {
        engine::Transform* child = transform()->Find("Image");
        _icon = child ? child->gameObject()->GetComponent<engine::Image>() : nullptr;
    }
    return _icon.get();
}

engine::Text* LoopListItem::Des() {
    if (!_des) {
        engine::Transform* child = transform()->Find("Text");
        _des = child ? child->gameObject()->GetComponent<engine::Text>() : nullptr;
    }
    return _des.get();
}

void LoopListItem::Init(int id, float offsetY, int showItemNum) {
    _content = dynamic_cast<engine::RectTransform*>(transform()->parent());
    _showItemNum = showItemNum;
    _offset = offsetY;
    Show(id);
}

void LoopListItem::OnValueChange() {
    int startId = 0, endId = 0;
    UpdateIdRange(&startId, &endId);
    JudgeSelfId(startId, endId);
}

void LoopListItem::UpdateIdRange(int* startId, int* endId) {
    const float pitch = Rect()->rect().height + _offset;
    const float y = _content ? _content->anchoredPosition().y : 0;
    *startId = pitch > 0 ? static_cast<int>(std::floor(y / pitch)) : 0;
    *endId = *startId + _showItemNum - 1;
}

void LoopListItem::JudgeSelfId(int _startId, int _endId) {
    if (_showItemNum <= 0 || (_id >= _startId && _id <= _endId)) return;
    const int n = _showItemNum;
    ChangeId(_startId + (((_id - _startId) % n) + n) % n);
}

void LoopListItem::ChangeId(int id) {
    if (id == _id || !JudgeIdValid(id)) return;
    _id = id;
    ShowModel();
}

void LoopListItem::Show(int id) {
    _id = id;
    if (JudgeIdValid(id)) {
        ShowModel();
        return;
    }
    _model = {};
    if (engine::Image* icon = Icon()) {
        icon->sprite = nullptr;
        icon->set_enabled(false);
    }
    if (engine::Text* des = Des()) des->text.clear();
    SetPos();
}

bool LoopListItem::JudgeIdValid(int id) {
    return _getData && !_getData(id).empty();
}

void LoopListItem::ShowModel() {
    _model = _getData(_id);
    if (engine::Image* icon = Icon()) {
        icon->sprite = _model.Icon;
        icon->set_enabled(_model.Icon != nullptr);
        icon->SetVerticesDirty();
    }
    if (engine::Text* des = Des()) des->text = _model.Describe;
    SetPos();
}

void LoopListItem::SetPos() {
    if (engine::RectTransform* rect = Rect())
        rect->set_anchoredPosition({0, -static_cast<float>(_id) * (rect->rect().height + _offset)});
}
