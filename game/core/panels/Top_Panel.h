// Top_Panel: the top bar of a level: the day ("第 12 天" or "12 DAY" by language) or a clock on
// timed levels, the arrows to the other screens of a wide level (shown per level by the facade,
// their actions set in the scene) and the hint button. A timed day may turn the clock's hand.
#pragma once

#include <string>

#include "game/core/CanvasGroupPanel.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class Top_Panel : public CanvasGroupPanel {
public:
    engine::Ref<engine::Button> RMove_Bt;
    engine::Ref<engine::Button> LMove_Bt;
    engine::Ref<engine::Image> Zhong_Img;
    engine::Ref<engine::Image> Zhen_Img;
    engine::Ref<engine::Image> TiShi_Bt;
    engine::Ref<engine::Text> LevelNum_Text;

    // The clock instead of the day: its hand stopped and upright.
    void ShowZhong_Img();
    // The day instead of the clock; a tween still running on the hand goes on.
    void ShowLevelNum_Text(const std::string& s);
    // A timed day's own clock turns the bar's hand with it: by `hours` hours (a whole number; a
    // negative one turns it back), so the time set in the room can be read on every screen.
    void TurnClockHand(const std::string& hours);

    static void Reflect(engine::TypeBuilder<Top_Panel>& type);
};
