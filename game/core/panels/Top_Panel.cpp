/*
 * Switches the bar between clock and day label and moves the clock's hand. ShowZhong_Img and
 * ShowLevelNum_Text each show one and hide the other, and both set the hand upright, so turns made
 * by TurnClockHand last only until the next switch. Parts the scene leaves unset are skipped.
 */
#include "game/core/panels/Top_Panel.h"

#include <charconv>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ChineseLanguage.h"

void Top_Panel::Reflect(engine::TypeBuilder<Top_Panel>& type) {
    type.Base<CanvasGroupPanel>()
        .Field("RMove_Bt", &Top_Panel::RMove_Bt)
        .Field("LMove_Bt", &Top_Panel::LMove_Bt)
        .Field("Zhong_Img", &Top_Panel::Zhong_Img)
        .Field("Zhen_Img", &Top_Panel::Zhen_Img)
        .Field("TiShi_Bt", &Top_Panel::TiShi_Bt)
        .Field("LevelNum_Text", &Top_Panel::LevelNum_Text)
        .Method("ShowZhong_Img", &Top_Panel::ShowZhong_Img)
        .Method("ShowLevelNum_Text", &Top_Panel::ShowLevelNum_Text)
        .Method("TurnClockHand", &Top_Panel::TurnClockHand);
}

void Top_Panel::ShowZhong_Img() {
    if (Zhen_Img) {
        // Stopped before the reset, since a running tween could turn the hand away from upright
        // again.
        engine::Tween::Stop(Zhen_Img->gameObject());
        Zhen_Img->transform()->set_localEulerAngles({0, 0, 0});
    }
    if (Zhong_Img) Zhong_Img->gameObject()->SetActive(true);
    if (LevelNum_Text) LevelNum_Text->gameObject()->SetActive(false);
}

void Top_Panel::ShowLevelNum_Text(const std::string& s) {
    if (Zhen_Img) Zhen_Img->transform()->set_localEulerAngles({0, 0, 0});
    if (Zhong_Img) Zhong_Img->gameObject()->SetActive(false);
    if (!LevelNum_Text) return;
    LevelNum_Text->gameObject()->SetActive(true);
    LevelNum_Text->text = IsChineseSystemLanguage() ? "第 " + s + " 天" : s + " DAY";
}

void Top_Panel::TurnClockHand(const std::string& hours) {
    int turn = 0;
    const char* end = hours.data() + hours.size();
    auto [last, error] = std::from_chars(hours.data(), end, turn);
    // The whole text must be a number: "3" and "-3" pass, while an empty text, "+3", "3h" and "13"
    // are logged and leave the hand alone.
    if (error != std::errc() || last != end || turn < -12 || turn > 12) {
        engine::Debug::LogError("Top_Panel.TurnClockHand: \"" + hours + "\" is not a number of hours from -12 to 12");
        return;
    }
    if (!Zhen_Img) return;
    engine::Transform* hand = Zhen_Img->transform();
    engine::Vec3 angles = hand->localEulerAngles();
    // Clockwise is a negative turn about z; kept within one turn so the angle never drifts.
    float z = std::fmod(angles.z - 30.0f * static_cast<float>(turn), 360.0f);
    // An hour is 30 degrees: from z = 0, 3 hours give -90. From z = 30, -12 hours give 390, which
    // fmod brings back to 30. The x and y angles are kept.
    hand->set_localEulerAngles({angles.x, angles.y, z});
}
