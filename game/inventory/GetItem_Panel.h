// GetItem_Panel: the item-received pop-up. SetGetItemInfo puts the item's picture in it and pushes
// it; it enters with the world cover up and its frame (the picture's parent) popping from scale 0
// to 1 in 0.1 s, and the OK button pops it. A second push while it is open replaces the picture
// and pops up the frame again (the panel stack keeps both entries).
#pragma once

#include <memory>

#include "game/core/CanvasGroupPanel.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine

class GetItem_Panel : public CanvasGroupPanel {
public:
    void OnEnter() override;
    void OnExit() override;

    void SetGetItemInfo(const std::shared_ptr<engine::Sprite>& s, bool fillOut);
    void OnClickOk_Bt();
    void ShowBlocksRaycasts();

    engine::Ref<engine::Image> GetItem_Img;
    engine::Ref<engine::Button> OK_Bt;

    static void Reflect(engine::TypeBuilder<GetItem_Panel>& type);

private:
    engine::GameObject* Frame() const;
};
