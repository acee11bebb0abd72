// game::UILocalizedConfig: swaps the pictures that carry text (the logo, button captions, panel
// titles, tutorial labels) for the device language's variants, once, when it starts. The scene
// gives every image its default (English) art; a language without a variant of its own keeps it.
// After the swap each image takes its sprite's native size. It sits on the main scene's UICanvas.
// It also opens the store page of a recommended game for the buttons named "More1".."More4" (or
// "ad (1)".."ad (4)"), whose packages it holds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/SystemLanguage.h"

namespace engine {
class Image;
class Transform;
template <typename T>
class TypeBuilder;
}  // namespace engine

class TiShi_Mall_Panel;

namespace game {

class UILocalizedConfig : public engine::Behaviour {
public:
    static engine::Ref<UILocalizedConfig> Instance;

    // The hint mall, whose button captions, title and tip label are switched.
    engine::Ref<::TiShi_Mall_Panel> tiShiMallPanel;
    engine::Ref<engine::Image> LogoImg;
    engine::Ref<engine::Image> StartBt;
    engine::Ref<engine::Image> ChaKanTiShi_Bt;
    engine::Ref<engine::Image> CardTitle_Img;
    engine::Ref<engine::Image> jieSuan_Next;
    engine::Ref<engine::Image> JieSuan_ChaKanTiShi;
    engine::Ref<engine::Image> GetItem_Title;
    engine::Ref<engine::Image> GetItem_Ok;
    engine::Ref<engine::Image> XinShou_HowToPlay;
    engine::Ref<engine::Image> XinShou_toDrag;
    engine::Ref<engine::Image> XinShou_HintEtc;
    engine::Ref<engine::Image> XinShou_MoveRoom;
    engine::Ref<engine::Image> XinShou_Close;
    // Captioned art of this game's screens beyond the list above, in all five languages: the menu's
    // title and how-to-play button, the level select's title, the result screen's replay and home.
    engine::Ref<engine::Image> CaiDan_Title;
    engine::Ref<engine::Image> CaiDan_HowToPlay;
    engine::Ref<engine::Image> Level_Title;
    engine::Ref<engine::Image> JieSuan_Replay;
    engine::Ref<engine::Image> JieSuan_Home;
    // The ways home: the menu's home button and the level select's back arrow.
    engine::Ref<engine::Image> CaiDan_Home;
    engine::Ref<engine::Image> Level_Back;

    // Store packages of the four recommended games.
    std::vector<std::string> TuiJianGamePackNames;
    // Where a package's store page is: this followed by the package name.
    std::string StorePagePrefix = "https://play.google.com/store/apps/details?id=";

    // A recommended-game button was pressed: the pressed object's name picks the package, whose
    // store page opens. A name that picks none, an empty package or one that is not a package name
    // opens nothing.
    void OnClickTuiJianGameBtn();
    // The package a button name picks (empty when it picks none).
    std::string PackageForButton(std::string_view buttonName) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The swap itself, for a given language (Start uses the device's).
    void ApplyLanguage(engine::SystemLanguage language);

    static void Reflect(engine::TypeBuilder<UILocalizedConfig>& type);
};

}  // namespace game
