#include "game/core/panels/Top_Panel.h"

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
        .Method("ShowLevelNum_Text", &Top_Panel::ShowLevelNum_Text);
}

void Top_Panel::ShowZhong_Img() {
    if (Zhen_Img) {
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
