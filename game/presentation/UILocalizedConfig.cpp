// The language sprites of the captioned pictures; see UILocalizedConfig.h.
#include "game/presentation/UILocalizedConfig.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Core.h"
#include "engine/platform/Application.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/core/TagTool.h"
#include "game/hints/TiShi_Mall_Panel.h"

namespace game {

engine::Ref<UILocalizedConfig> UILocalizedConfig::Instance;

namespace {

// One captioned image: its atlas and its sprite per language group; an empty name keeps the
// scene's art.
struct Entry {
    // A pointer to member, so a table row names a field without an object; ApplyLanguage binds it
    // to this. The hint mall's rows leave it null because their images belong to another
    // component, and must never be read through it.
    engine::Ref<engine::Image> UILocalizedConfig::*image;
    std::string_view atlas;
    const char* chinese;
    const char* traditional;
    const char* japanese;
    const char* korean;
    const char* other;
};

// Picks the column of a row. Plain Chinese counts as simplified, and a language without a case of
// its own takes the last column. The result may be an empty string, which tells ApplyLanguage to
// leave the sprite alone, but it is not null in the tables here.
const char* SpriteFor(const Entry& e, engine::SystemLanguage language) {
    using engine::SystemLanguage;
    switch (language) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
            return e.chinese;
        case SystemLanguage::ChineseTraditional:
            return e.traditional;
        case SystemLanguage::Japanese:
            return e.japanese;
        case SystemLanguage::Korean:
            return e.korean;
        default:
            return e.other;
    }
}

}  // namespace

void UILocalizedConfig::Awake() {
    Instance = engine::Ref<UILocalizedConfig>(this);
}

void UILocalizedConfig::OnDestroy() {
    // Clears Instance only while it still names this object, so a successor that has already woken
    // is kept.
    if (Instance.get() == this) Instance = {};
}

void UILocalizedConfig::Start() {
    ApplyLanguage(engine::Application::systemLanguage());
}

// Works in two steps: it first pairs each image with its table row, from this object's fields and
// then from the hint mall, and afterwards one loop does the swapping for both. It can be called
// again with another language, but a row with an empty name then keeps the sprite of the previous
// call, not the scene's first art.
void UILocalizedConfig::ApplyLanguage(engine::SystemLanguage language) {
    using C = UILocalizedConfig;
    const std::string_view main = TagTool::Res_Atlas_MainAtlas;
    const std::string_view set = TagTool::Res_Atlas_SetAtlas;
    const std::string_view album = TagTool::Res_Atlas_AchieveAtlas;
    // The columns follow the order of Entry's fields: simplified, traditional, Japanese, Korean,
    // other. Many rows repeat the simplified name for traditional, so both show the same picture.
    // For StartBt, Japanese, Korean and other are empty: a Japanese device keeps the scene's
    // sprite there, while LogoImg switches to zjm_bt_jp.
    const Entry entries[] = {
        {&C::LogoImg, main, "zjm_bt_zh", "zjm_bt_ft", "zjm_bt_jp", "zjm_bt_ko", "zjm_bt_en"},
        {&C::StartBt, main, "zjm_start_zh1", "zjm_start_zh1", "", "", ""},
        {&C::ChaKanTiShi_Bt, set, "shezi_ckts_zh", "shezi_ckts_zh", "shezi_ckts_jp", "", ""},
        {&C::CardTitle_Img, album, "cj_biaoti_zh", "cj_biaoti_ft", "cj_biaoti_jp", "cj_biaoti_ko",
         "cj_biaoti_en"},
        {&C::jieSuan_Next, main, "yxcg_next_zh", "yxcg_next_zh", "", "", ""},
        {&C::GetItem_Ok, main, "daojiu_ok1_zh", "daojiu_ok1_zh", "", "", ""},
        {&C::GetItem_Title, main, "daojiu_ltems_zh", "daojiu_ltems_zh", "", "", ""},
        {&C::XinShou_HowToPlay, main, "xszd_yxsm_zh", "xszd_yxsm_zh", "", "", ""},
        {&C::XinShou_toDrag, main, "xszd_drag_zh", "xszd_drag_zh", "", "", ""},
        {&C::XinShou_HintEtc, main, "xszd_yxts_zh", "xszd_yxts_zh", "", "", ""},
        {&C::XinShou_MoveRoom, main, "xszd_xygcj_zh", "xszd_xygcj_zh", "", "", ""},
        {&C::XinShou_Close, main, "xszd_close_zh", "xszd_close_zh", "", "", ""},
        {&C::JieSuan_ChaKanTiShi, set, "shezi_ckts_zh", "shezi_ckts_zh", "shezi_ckts_jp", "", ""},
        // This game's own captioned art, drawn in all five languages.
        {&C::CaiDan_Title, main, "cd_title_zh", "cd_title_ft", "cd_title_jp", "cd_title_ko", "cd_title_en"},
        {&C::CaiDan_HowToPlay, main, "xszd_yxsm_zh", "xszd_yxsm_ft", "xszd_yxsm_jp", "xszd_yxsm_ko",
         "xszd_yxsm_en"},
        {&C::Level_Title, main, "gk_title_zh", "gk_title_ft", "gk_title_jp", "gk_title_ko", "gk_title_en"},
        {&C::JieSuan_Replay, main, "js_replay_zh", "js_replay_ft", "js_replay_jp", "js_replay_ko",
         "js_replay_en"},
        {&C::JieSuan_Home, main, "js_home_zh", "js_home_ft", "js_home_jp", "js_home_ko", "js_home_en"},
        // The ways home: the menu's home button and the level select's back arrow.
        {&C::CaiDan_Home, main, "cd_home_zh", "cd_home_ft", "cd_home_jp", "cd_home_ko", "cd_home_en"},
        {&C::Level_Back, main, "gk_back_zh", "gk_back_ft", "gk_back_jp", "gk_back_ko", "gk_back_en"},
    };
    // Holds plain pointers into the two local tables, so both must live until the loop at the end.
    // That is why mallEntries is declared outside the block that uses it. Fields the scene left
    // unassigned go in as null and are skipped later.
    std::vector<std::pair<engine::Image*, const Entry*>> images;
    for (const Entry& entry : entries) images.emplace_back((this->*entry.image).get(), &entry);
    // The hint mall's captions: the first child of each of its three buttons, and three images.
    const Entry mallEntries[] = {
        {nullptr, main, "tsjm_hdts_zh", "tsjm_hdts_zh", "tsjm_hdts_jp", "", ""},
        {nullptr, main, "tsjm_hdda_zh", "tsjm_hdda_zh", "tsjm_hdda_jp", "", ""},
        {nullptr, main, "tsjm_ckwzda_zh", "tsjm_ckwzda_zh", "tsjm_ckwzda_jp", "", ""},
        {nullptr, main, "tsjm_bt_zh", "tsjm_bt_zh", "tsjm_bt_jp", "", ""},
        {nullptr, main, "tsjm_hdda_zh", "tsjm_hdda_zh", "tsjm_hdda_jp", "", ""},
        {nullptr, main, "tsjm_xts_zh", "tsjm_xts_zh", "tsjm_xts_jp", "", ""},
    };
    if (TiShi_Mall_Panel* mall = tiShiMallPanel.get()) {
        // Gives null for a missing button, a button without children, or a first child that has no
        // Image; the final loop skips these. The order of the children matters, as only the first
        // is looked at.
        auto caption = [](engine::Button* button) -> engine::Image* {
            if (!button || button->transform()->childCount() == 0) return nullptr;
            return button->transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>();
        };
        // Paired with mallEntries by position, so the two lists must keep the same order and
        // length. Index 1, for example, joins the caption of GetAnswerTip_Bt to the tsjm_hdda row.
        // A row added to mallEntries alone would make the loop below read past the end of this
        // array.
        engine::Image* mallImages[] = {
            caption(mall->GetTextTip_Bt.get()),    caption(mall->GetAnswerTip_Bt.get()),
            caption(mall->CheckAnswerTipBt.get()), mall->Hint_Img.get(),
            mall->GetAnswerTip_Img_static.get(),   mall->Xts_yw_Img.get()};
        for (size_t i = 0; i < std::size(mallEntries); ++i)
            images.emplace_back(mallImages[i], &mallEntries[i]);
    }
    for (const auto& [image, entryPointer] : images) {
        if (!image) continue;
        const Entry& entry = *entryPointer;
        const std::string name = SpriteFor(entry, language);
        if (!name.empty()) {
            auto atlas =
                std::dynamic_pointer_cast<engine::SpriteAtlas>(engine::Resources::Load("atlas", entry.atlas));
            // A missing atlas, a resource of another type and a missing sprite all end in the same
            // error message, and the image keeps the sprite it had.
            if (auto sprite = atlas ? atlas->GetSprite(name) : nullptr) {
                image->sprite = std::move(sprite);
            } else {
                engine::Debug::LogError(engine::Str("UILocalizedConfig: ", entry.atlas, " has no sprite \"",
                                                    name, "\" for ", image->gameObject()->name()));
            }
        }
        // Outside the test on the name, so it also runs for images that kept their art. A size set
        // in the scene for a listed image is therefore replaced in every language.
        image->SetNativeSize();
    }
}

// Two sets of button names lead to the same four packages: "ad (3)" and "More3" both pick index 2.
// With only two packages in the list that index is out of range and the result is empty, which the
// caller treats as nothing to open. Names must match exactly, including the space and brackets.
std::string UILocalizedConfig::PackageForButton(std::string_view buttonName) const {
    static constexpr std::pair<std::string_view, size_t> kButtons[] = {
        {"ad (1)", 0}, {"More1", 0}, {"ad (2)", 1}, {"More2", 1},
        {"ad (3)", 2}, {"More3", 2}, {"ad (4)", 3}, {"More4", 3},
    };
    for (const auto& [name, index] : kButtons) {
        if (name == buttonName)
            return index < TuiJianGamePackNames.size() ? TuiJianGamePackNames[index] : std::string();
    }
    return {};
}

namespace {
// Accepts only ASCII letters, digits, dots and underscores, because the name is appended to a web
// address as it is: "a&b" is refused, since the & would start another parameter. It looks at
// characters only, not at how the name is built up, and refuses an empty name.
bool IsPackageName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '.' || c == '_';
        if (!ok) return false;
    }
    return true;
}
}  // namespace

void UILocalizedConfig::OnClickTuiJianGameBtn() {
    // The click event passes no argument, so the pressed button is found as the event system's
    // selected object. With nothing selected the package stays empty and the method ends quietly.
    engine::GameObject* pressed = engine::EventSystem::current().currentSelectedGameObject();
    const std::string package = pressed ? PackageForButton(pressed->name()) : std::string();
    if (package.empty()) return;
    // An empty package is a normal case and returns silently above; a malformed one points to
    // wrong scene data, so it is logged.
    if (!IsPackageName(package)) {
        engine::Debug::LogWarning(engine::Str("UILocalizedConfig: \"", package,
                                              "\" is not a store package name; no page is opened"));
        return;
    }
    // Joined without a separator, so StorePagePrefix must end exactly where the package name
    // begins, as its default does with "id=".
    engine::Application::OpenURL(StorePagePrefix + package);
}

// The quoted names are the keys by which scene data reaches these fields. Renaming one here
// without the scene leaves its image unassigned, and ApplyLanguage then skips it without a
// message.
void UILocalizedConfig::Reflect(engine::TypeBuilder<UILocalizedConfig>& t) {
    t.Base<engine::Behaviour>()
        .Field("tiShiMallPanel", &UILocalizedConfig::tiShiMallPanel)
        .Field("TuiJianGamePackNames", &UILocalizedConfig::TuiJianGamePackNames)
        .Field("StorePagePrefix", &UILocalizedConfig::StorePagePrefix)
        .Method("OnClickTuiJianGameBtn", &UILocalizedConfig::OnClickTuiJianGameBtn)
        .Field("LogoImg", &UILocalizedConfig::LogoImg)
        .Field("StartBt", &UILocalizedConfig::StartBt)
        .Field("ChaKanTiShi_Bt", &UILocalizedConfig::ChaKanTiShi_Bt)
        .Field("CardTitle_Img", &UILocalizedConfig::CardTitle_Img)
        .Field("jieSuan_Next", &UILocalizedConfig::jieSuan_Next)
        .Field("JieSuan_ChaKanTiShi", &UILocalizedConfig::JieSuan_ChaKanTiShi)
        .Field("GetItem_Title", &UILocalizedConfig::GetItem_Title)
        .Field("GetItem_Ok", &UILocalizedConfig::GetItem_Ok)
        .Field("XinShou_HowToPlay", &UILocalizedConfig::XinShou_HowToPlay)
        .Field("XinShou_toDrag", &UILocalizedConfig::XinShou_toDrag)
        .Field("XinShou_HintEtc", &UILocalizedConfig::XinShou_HintEtc)
        .Field("XinShou_MoveRoom", &UILocalizedConfig::XinShou_MoveRoom)
        .Field("XinShou_Close", &UILocalizedConfig::XinShou_Close)
        .Field("CaiDan_Title", &UILocalizedConfig::CaiDan_Title)
        .Field("CaiDan_HowToPlay", &UILocalizedConfig::CaiDan_HowToPlay)
        .Field("Level_Title", &UILocalizedConfig::Level_Title)
        .Field("JieSuan_Replay", &UILocalizedConfig::JieSuan_Replay)
        .Field("JieSuan_Home", &UILocalizedConfig::JieSuan_Home)
        .Field("CaiDan_Home", &UILocalizedConfig::CaiDan_Home)
        .Field("Level_Back", &UILocalizedConfig::Level_Back);
}

}  // namespace game
