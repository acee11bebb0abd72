#include "game/levels/LevelSystem.h"

#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "game/core/GameFacade.h"
#include "game/core/VantorTool.h"
#include "game/levels/LevelEvent.h"
#include "game/levels/Level_Panel.h"

LevelSystem::LevelSystem() : table_("Jsons/Level", "/Level.json") {}

void LevelSystem::Init() {
    IGameSystem::Init();
    levelPath = "Protos/Levels/";
    LevelGOList_.clear();
    Level_Panel* panel = mGameFacade ? mGameFacade->LevelPanel() : nullptr;
    engine::GameObject* grid = panel ? panel->ChangLevel_Grid.get() : nullptr;
    if (grid) {
        // The registration pass has just hidden the grid; the buttons are collected all the same.
        for (LevelEvent* button : grid->GetComponentsInChildren<LevelEvent>(true))
            LevelGOList_.push_back(button);
    } else {
        engine::Debug::LogError(
            "LevelSystem: the level panel has no ChangLevel_Grid, so no day button is bound");
    }
    LoadLevels();
    InitLevelInfo();
}

void LevelSystem::LoadLevels() {
    table_.Load();
}

void LevelSystem::InitLevelInfo() {
    const auto& levels = Levels();
    if (levels.size() < LevelGOList_.size()) {
        engine::Debug::LogError(engine::Str("LevelSystem: ", LevelGOList_.size(), " day buttons but only ",
                                            levels.size(),
                                            " levels in \"Jsons/Level\"; the rest stay unbound"));
    }
    Level_Panel* panel = mGameFacade ? mGameFacade->LevelPanel() : nullptr;
    for (size_t i = 0; i < LevelGOList_.size() && i < levels.size(); ++i) {
        LevelEvent* button = LevelGOList_[i].get();
        if (!button) continue;
        button->level = levels[i];
        if (engine::Image* image = button->mImage()) {
            image->material = levels[i]->UnLock ? nullptr : (panel ? panel->GreyTexture : nullptr);
        }
        if (button->pass_Img) button->pass_Img->SetActive(levels[i]->Pass);
    }
}

std::shared_ptr<Level> LevelSystem::CurrLevel() {
    if (!currLevel) currLevel = FindCurrLevelInfo();
    return currLevel;
}

std::shared_ptr<Level> LevelSystem::FindLevelById(int Id) const {
    const auto& levels = Levels();
    if (Id < 0 || static_cast<size_t>(Id) >= levels.size()) return nullptr;
    return levels[static_cast<size_t>(Id)];
}

std::shared_ptr<Level> LevelSystem::FindLevelbyName(const std::string& levelName) const {
    for (const auto& level : Levels()) {
        if (level->Name == levelName) return level;
    }
    return nullptr;
}

std::shared_ptr<Level> LevelSystem::FindCurrLevelInfo() const {
    return Levels().empty() ? nullptr : Levels()[0];
}

engine::GameObject* LevelSystem::LoadLevelGo(const std::string& levelName) {
    engine::GameObject* go = VantorTool::InstantiateGO(levelPath + levelName);
    if (!go) return nullptr;
    go->transform()->set_position({0, 0, 0});
    std::string name = go->name();
    if (const auto at = name.find("(Clone)"); at != std::string::npos) name.erase(at, 7);
    go->set_name(name);
    CurrLevel_Go = go;
    return go;
}

void LevelSystem::RemoveCurrLevelGo() {
    if (engine::GameObject* go = CurrLevel_Go.get()) {
        engine::Object::Destroy(go);
        engine::Resources::UnloadUnusedAssets();
    }
}

void LevelSystem::UpdateLevelInfo2(Level& l) {
    if (!l.Pass) {
        const int index = l.Id - 1;
        if (index >= 0 && static_cast<size_t>(index) < LevelGOList_.size() && LevelGOList_[index] &&
            LevelGOList_[index]->pass_Img) {
            LevelGOList_[index]->pass_Img->SetActive(true);
        }
        l.Pass = true;
    }
    for (const auto& s : Levels()) {
        if (l.UsedUnLockNewLv) break;
        if (s->UnLock) continue;
        l.UsedUnLockNewLv = true;
        s->UnLock = true;
        for (const auto& button : LevelGOList_) {
            if (button && button->level && button->level->Id == s->Id) {
                button->level = s;
                if (engine::Image* image = button->mImage()) image->material = nullptr;
                break;
            }
        }
    }
    table_.Save();
}
