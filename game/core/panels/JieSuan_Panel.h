// JieSuan_Panel: the result screen at the end of a level: a title (cleared or game over), a result
// picture or animation, next (wins only), replay and home buttons, and the new-card pop-up when a
// card was unlocked during the level. The facade's ShowJieSuan_PanelInfo fills it right after
// pushing it; the panel itself handles the pop-up and stops the result animation on exit.
#pragma once

#include <memory>

#include "game/core/CanvasGroupPanel.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

class JieSuan_Panel : public CanvasGroupPanel {
public:
    engine::Ref<engine::Image> Result_Img1;
    engine::Ref<engine::Image> Result_Img2;
    engine::Ref<engine::Button> NextStage_Bt;
    engine::Ref<engine::Button> ZhuYe_Bt;
    engine::Ref<engine::Button> ResetLevel_Bt;
    engine::Ref<engine::Transform> New_Card;
    engine::Ref<engine::Transform> New_Card1;
    // The new card's name under it in the pop-up (optional).
    engine::Ref<engine::Text> New_CardName;

    void OnEnter() override;
    void OnExit() override;
    // A card was unlocked: its picture and background show in the pop-up on the next entry.
    void UpdateNewCardData(std::shared_ptr<engine::Sprite> s, std::shared_ptr<engine::Sprite> s2);
    void UpdateNewCardName(const std::string& name);

    bool hasNewCard() const { return mHasNewCard; }

    static void Reflect(engine::TypeBuilder<JieSuan_Panel>& type);

protected:
    void Start() override;

private:
    engine::Routine _Init();

    bool mHasNewCard = false;
    bool mFirstPush = true;
};
