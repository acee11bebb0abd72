// The captioned pictures of the shipped main scene per device language (the Korean rule: only the
// logo and the album title have Korean art of the table; our own screens have all five), every one
// at its sprite's native size, and the recommended-game buttons' store pages.
#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTypes.h"
#include "game/presentation/UILocalizedConfig.h"
#include "tests/support/World.h"

namespace {

using engine::GameObject;
using engine::SystemLanguage;
using engine::testing::World;

// A missing object, image or sprite gives "(none)", so a wrong path shows up as a readable
// mismatch instead of a null pointer being followed.
std::string SpriteOf(const char* path) {
    GameObject* object = GameObject::Find(path);
    auto* image = object ? object->GetComponent<engine::Image>() : nullptr;
    return image && image->sprite ? image->sprite->name() : "(none)";
}

TEST(UILocalizedConfig, PicksEachLanguagesArtAndKeepsTheDefaultWhereTheTableHasNone) {
    struct Case {
        SystemLanguage language;
        const char* logo;
        const char* album;
        const char* hintCaption;
        const char* startButton;
        const char* levelTitle;
    };
    // The pictures do not change language together. Traditional Chinese has its own logo but
    // shares the hint caption and start button with Simplified, Japanese has its own caption but
    // the English button, and Korean takes the English art for both. Spanish stands for the
    // languages without art of their own.
    const Case cases[] = {
        {SystemLanguage::ChineseSimplified, "zjm_bt_zh", "cj_biaoti_zh", "tsjm_hdts_zh", "zjm_start_zh1",
         "gk_title_zh"},
        {SystemLanguage::ChineseTraditional, "zjm_bt_ft", "cj_biaoti_ft", "tsjm_hdts_zh", "zjm_start_zh1",
         "gk_title_ft"},
        {SystemLanguage::Japanese, "zjm_bt_jp", "cj_biaoti_jp", "tsjm_hdts_jp", "zjm_start_en1",
         "gk_title_jp"},
        {SystemLanguage::Korean, "zjm_bt_ko", "cj_biaoti_ko", "tsjm_hdts_en", "zjm_start_en1", "gk_title_ko"},
        {SystemLanguage::Spanish, "zjm_bt_en", "cj_biaoti_en", "tsjm_hdts_en", "zjm_start_en1",
         "gk_title_en"},
    };
    for (const Case& c : cases) {
        World world;
        // The component types must be registered before the scene loads, because the scene file
        // names them as text.
        game::RegisterGameTypes();
        engine::Resources::SetContentRoot(World::ShippedContent());
        // The language is set before the scene loads, and a frame runs before the pictures are
        // read, so that components acting at their start have chosen their art.
        world.engine().platform().SetLanguage(c.language);
        engine::LoadScene("Scenes/Main");
        world.Step();
        const std::string language(engine::LanguageName(c.language));
        EXPECT_EQ(SpriteOf("UICanvas/Home_Panel/Logo"), c.logo) << language;
        EXPECT_EQ(SpriteOf("UICanvas/Achievement_Panel/CardTitle_Img"), c.album) << language;
        EXPECT_EQ(SpriteOf("UICanvas/TiShi_Mall_Panel/Window/Mall_Panel/GetTextTip_Bt/Caption"),
                  c.hintCaption)
            << language;
        EXPECT_EQ(SpriteOf("UICanvas/Home_Panel/Start_Bt"), c.startButton) << language;
        EXPECT_EQ(SpriteOf("UICanvas/Level_Panel/Title"), c.levelTitle) << language;
        // Native size whatever the language: the default art too.
        auto* start = GameObject::Find("UICanvas/Home_Panel/Start_Bt")->GetComponent<engine::Image>();
        // The width follows the sprite now shown, so art of another width must have resized the
        // button and not been stretched into the old rectangle.
        auto* rect = static_cast<engine::RectTransform*>(start->transform());
        EXPECT_FLOAT_EQ(rect->sizeDelta().x, start->sprite->rect().width) << language;
        // Counts logged errors as well, since a problem that is only logged would leave the
        // comparisons above untouched.
        EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u) << language;
    }
}

TEST(UILocalizedConfig, ARecommendedGameButtonOpensItsPackagesStorePage) {
    World world;
    game::RegisterGameTypes();
    std::vector<std::string> opened;
    // Stands in for the system's launcher: it notes the last argument, which is the page's
    // address, and reports success, so no browser opens during the test.
    world.engine().platform().SetLauncher([&](const std::vector<std::string>& argv) {
        opened.push_back(argv.back());
        return true;
    });
    auto* config = GameObject::Create("UICanvas")->AddComponent<game::UILocalizedConfig>();
    // The position in the list decides the button: "ad (1)" takes the first entry and "More4" the
    // fourth. The empty second entry must keep its place, or the later buttons would move to other
    // games.
    config->TuiJianGamePackNames = {"games.one", "", "not a package; rm -rf", "games.four"};
    // A null page means that the press must launch nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"More3", nullptr},  // not a package name
        {"ad (1)", "https://play.google.com/store/apps/details?id=games.one"},
        {"More2", nullptr},  // empty
        {"More4", "https://play.google.com/store/apps/details?id=games.four"},
        {"More5", nullptr},  // no such button
        {"Start_Bt", nullptr},
    };
    for (const auto& [button, page] : cases) {
        opened.clear();
        GameObject* pressed = GameObject::Create(button);
        // The click handler takes no argument. It learns which button was pressed from the event
        // system's selected object and that object's name, so the selection has to be made before
        // the call.
        engine::EventSystem::current().SetSelectedGameObject(pressed);
        config->OnClickTuiJianGameBtn();
        if (page) {
            EXPECT_EQ(opened, std::vector<std::string>{page}) << button;
        } else {
            EXPECT_TRUE(opened.empty()) << button;
        }
    }
    // Two entries remain, at indices 0 and 1, while "More4" asks for index 3. The answer has to be
    // an empty name and not a read past the end.
    config->TuiJianGamePackNames.resize(2);
    EXPECT_EQ(config->PackageForButton("More4"), "") << "a shorter list names no fourth package";
}

}  // namespace
