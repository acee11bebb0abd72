// Test support for the level catalogue: a content folder of its own (the level table and level
// templates written per test), a level select screen built in code, and the saved table's text.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Material.h"
#include "engine/assets/Resources.h"
#include "engine/reflect/JsonMapper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/levels/Level.h"
#include "game/levels/LevelEvent.h"
#include "game/levels/LevelTypes.h"
#include "game/levels/Level_Panel.h"
#include "tests/support/World.h"

namespace levels_test {

using engine::testing::TempFolder;
using engine::testing::World;

inline Level Day(int id, bool unlock, bool pass = false, bool used = false) {
    Level level;
    level.Id = id;
    level.Name = "Day" + std::to_string(id);
    level.UnLock = unlock;
    level.Pass = pass;
    level.UsedUnLockNewLv = used;
    return level;
}

// Days 1..count, day 1 unlocked: the shape of a fresh table.
inline std::vector<Level> FreshTable(int count) {
    std::vector<Level> days;
    for (int id = 1; id <= count; ++id) days.push_back(Day(id, id == 1));
    return days;
}

class LevelWorld {
public:
    enum class Grid { HiddenAfterWaking, NeverShown };

    LevelWorld() {
        RegisterLevelTypes();
        engine::Resources::SetContentRoot(content.path());
    }

    void ShipTable(const std::vector<Level>& days) {
        ShipFile("Jsons/Level.json", engine::JsonMapper::ToJson(days));
    }
    void ShipFile(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((content.path() / relative).parent_path());
        TempFolder::Write(content.File(relative), text);
    }
    // What an earlier run saved.
    void PersistTable(const std::vector<Level>& days) {
        TempFolder::Write(SavedPath(), "\xEF\xBB\xBF" + engine::JsonMapper::ToJson(days));
    }

    std::string SavedPath() const { return (world.dataDir() / "Level.json").string(); }
    std::string SavedText() const { return TempFolder::Read(SavedPath()); }
    std::vector<Level> SavedTable() const {
        std::vector<Level> days;
        std::string error;
        EXPECT_TRUE(engine::JsonMapper::FromJson(SavedText(), &days, &error)) << error;
        return days;
    }

    // A level select panel with `buttons` day buttons (image, badge child, button, LevelEvent) under
    // its grid, the grid hidden as the start-up's registration pass leaves it.
    Level_Panel* MakeSelectScreen(int buttons, Grid state = Grid::HiddenAfterWaking) {
        engine::GameObject* panelObject =
            engine::GameObject::CreateWith<engine::RectTransform>("Level_Panel");
        auto* panel = panelObject->AddComponent<Level_Panel>();
        engine::GameObject* grid =
            engine::GameObject::CreateWith<engine::RectTransform>("Grid", panelObject->transform());
        if (state == Grid::NeverShown) grid->SetActive(false);
        panel->ChangLevel_Grid = grid;
        panel->GreyTexture = grey;
        for (int i = 1; i <= buttons; ++i) {
            engine::GameObject* button = engine::GameObject::CreateWith<engine::RectTransform>(
                "Day" + std::to_string(i), grid->transform());
            button->AddComponent<engine::Image>();
            engine::GameObject::CreateWith<engine::RectTransform>("Pass_Img", button->transform());
            button->AddComponent<engine::Button>();
            button->AddComponent<LevelEvent>();
        }
        grid->SetActive(false);
        return panel;
    }

    World world;
    TempFolder content;
    std::shared_ptr<engine::Material> grey = std::make_shared<engine::Material>("ZelvoUI/Default");
};

}  // namespace levels_test
