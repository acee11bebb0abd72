// The item gallery on the shipped main scene: which items the player met is kept once per name in
// the preferences as the inventory takes them, the gallery shows those with their description and
// the rest locked, and every picture of the gallery has its text in all five languages.
#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "game/GameTypes.h"
#include "game/core/GameFacade.h"
#include "game/core/TagTool.h"
#include "game/inventory/ItemGallery.h"
#include "game/levels/LevelSystem.h"
#include "game/levels/LoopList.h"
#include "game/levels/LoopListItem.h"
#include "game/presentation/LTLocalization.h"
#include "tests/support/World.h"

namespace {

using engine::testing::World;

struct Gallery : ::testing::Test {
    Gallery() {
        game::RegisterGameTypes();
        engine::Resources::SetContentRoot(World::ShippedContent());
        world.engine().platform().SetScreenSize(750, 1334);
        engine::Prefs::SetInt(TagTool::Prefs_FirstEnterLevel, 1);
        engine::LoadScene("Scenes/Main");
        world.Step(3);
        facade = GameFacade::Instance();
        auto level = facade->levelSystem()->Levels()[2];
        level->UnLock = true;
        facade->LoadLevel(level);
        world.Step(3);
    }
    ItemGallery* gallery() const {
        engine::GameObject* menu = engine::GameObject::Find("UICanvas/CaiDan_Panel");
        return menu->transform()->Find("ItemGallery")->gameObject()->GetComponent<ItemGallery>();
    }

    World world;
    GameFacade* facade = nullptr;
};

TEST_F(Gallery, KeepsEachItemMetOnceAndShowsTheRestLocked) {
    facade->StoreItem("4");  // the screwdriver
    facade->StoreItem("1");  // the key
    facade->StoreItem("1");
    EXPECT_EQ(engine::Prefs::GetString(ItemGallery::kMetKey), "screwdriver,key");
    EXPECT_TRUE(ItemGallery::IsMet("key"));
    EXPECT_FALSE(ItemGallery::IsMet("coin"));
    EXPECT_FALSE(ItemGallery::IsMet("ke"));

    ItemGallery* shown = gallery();
    shown->Open();
    world.Step(2);
    ASSERT_TRUE(shown->List);
    const auto& models = shown->List->models();
    // One row per picture of the icon atlas, which grows with the days.
    const size_t pictures = LoopList::GetModel().size();
    ASSERT_GE(pictures, 13u);
    ASSERT_EQ(models.size(), pictures);
    EXPECT_EQ(models[0].Icon->name(), "key");
    EXPECT_EQ(models[0].Describe, LTLocalization::GetText("item_key"));
    EXPECT_EQ(models[1].Icon->name(), "gallery_locked");
    EXPECT_EQ(models[1].Describe, LTLocalization::GetText("gallery_locked"));
    EXPECT_EQ(models[3].Describe, LTLocalization::GetText("item_screwdriver"));
    EXPECT_EQ(shown->Count_Text->text, "2 / " + std::to_string(pictures));
    EXPECT_EQ(shown->List->items().front()->Des()->text, models[0].Describe);

    // Names a save may hold that cannot be told apart from the list are not taken.
    ItemGallery::NoteMet("");
    ItemGallery::NoteMet("a,b");
    EXPECT_EQ(engine::Prefs::GetString(ItemGallery::kMetKey), "screwdriver,key");
}

TEST_F(Gallery, EveryPictureHasItsTextInEveryLanguage) {
    using engine::SystemLanguage;
    for (SystemLanguage language :
         {SystemLanguage::English, SystemLanguage::ChineseSimplified, SystemLanguage::ChineseTraditional,
          SystemLanguage::Japanese, SystemLanguage::Korean}) {
        LTLocalization::ManualSetLanguage(language);
        for (const LoopListItemModel& model : LoopList::GetModel()) {
            SCOPED_TRACE(model.Describe);
            EXPECT_EQ(LTLocalization::GetText("item_" + model.Describe).rfind("[NoDefine]", 0),
                      std::string::npos);
        }
        for (const char* key : {"gallery_title", "gallery_locked"})
            EXPECT_EQ(LTLocalization::GetText(key).rfind("[NoDefine]", 0), std::string::npos) << key;
    }
}

}  // namespace
