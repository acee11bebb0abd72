#include "game/levels/LevelSystem.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/ui/Image.h"
#include "game/core/GameFacade.h"
#include "game/core/VantorTool.h"
#include "game/levels/LevelEvent.h"
#include "game/levels/Level_Panel.h"

namespace {

constexpr std::string_view kLevelTable = "Jsons/Level";
constexpr std::string_view kLevelFile = "/Level.json";
constexpr std::string_view kLevelPath = "Protos/Levels/";
constexpr std::string_view kCloneSuffix = "(Clone)";

const LevelSystem::LevelList kNoLevels;

}  // namespace

LevelSystem::LevelSystem() = default;
LevelSystem::~LevelSystem() = default;

void LevelSystem::Init() {
    IGameSystem::Init();
    Init(mGameFacade ? mGameFacade->LevelPanel() : nullptr);
}

void LevelSystem::Init(Level_Panel* levelPanel) {
    levelPath_ = kLevelPath;
    // The table decides how many day buttons there are: it loads first, then the panel lays out
    // one button per record, and those are the buttons bound.
    levelGOList_.clear();
    LoadLevels();
    if (levelPanel) levelPanel->BuildDayButtons(static_cast<int>(Levels().size()));
    CollectLevelButtons(levelPanel);
    WarnOfButtonsWithoutLevels();
    InitLevelInfo();
}

void LevelSystem::CollectLevelButtons(Level_Panel* levelPanel) {
    levelGOList_.clear();
    greyTexture_.reset();
    changLevel_Grid.reset();
    if (!levelPanel) {
        engine::Debug::LogError("LevelSystem: no level select panel; the day buttons are not bound");
        return;
    }
    greyTexture_ = levelPanel->GreyTexture;
    engine::GameObject* grid = levelPanel->ChangLevel_Grid.get();
    if (!grid) {
        engine::Debug::LogError(engine::Str("LevelSystem: ", levelPanel->gameObject()->name(),
                                            " has no ChangLevel_Grid; the day buttons are not bound"));
        return;
    }
    changLevel_Grid = grid->transform();
    // The start-up has just hidden the panel's grid; its buttons count all the same.
    for (LevelEvent* button : grid->GetComponentsInChildren<LevelEvent>(/*includeInactive=*/true)) {
        levelGOList_.emplace_back(button);
    }
}

// A width or a first screen that the day set-up has no camera stop for: the day still plays, with
// the camera where it was, so the table's author hears of it here.
void LevelSystem::WarnOfOddScreens(const Level& level, size_t index) const {
    const int screens = level.ScreenCount();
    if (screens == 0) {
        engine::Debug::LogWarning(
            engine::Str(filePath_, ": /", index, "/SizeType: ", level.SizeType,
                        " is not a day's width (0 one screen; 1 or 2 two screens; 3 or 4 "
                        "three screens); the camera is not moved for the day"));
    } else if (screens > 1 && (level.InitScreen < 1 || level.InitScreen > screens)) {
        engine::Debug::LogWarning(engine::Str(filePath_, ": /", index, "/InitScreen: ", level.InitScreen,
                                              " is not one of the day's ", screens,
                                              " screens; the camera is not moved for the day"));
    }
}

bool LevelSystem::LoadLevels() {
    table_ = std::make_unique<PersistedTable<Level>>(std::string(kLevelTable), kLevelFile);
    filePath_ = table_->filePath();
    const bool loaded = table_->Load(UnlockFirstGainedDay);
    const LevelList& levels = table_->records();
    for (size_t i = 0; i < levels.size(); ++i) {
        if (levels[i]->Id != static_cast<int>(i) + 1) {
            engine::Debug::LogWarning(
                engine::Str(filePath_, ": /", i, ": the level \"", levels[i]->Name, "\" has Id ",
                            levels[i]->Id, "; the days are counted by position ", "(", i + 1, " here)"));
        }
        WarnOfOddScreens(*levels[i], i);
    }
    return loaded;
}

void LevelSystem::WarnOfButtonsWithoutLevels() const {
    if (Levels().size() < levelGOList_.size()) {
        engine::Debug::LogWarning(engine::Str("LevelSystem: ", levelGOList_.size(), " day buttons but ",
                                              Levels().size(), " levels; the extra buttons stay locked"));
    }
}

// Days an update ships after a save was made would stay locked for good: the day before them was
// won when it had nothing left to unlock. So the first new day opens when the day before it is
// passed, and that day counts as having used its unlock, as a win would have left it.
void LevelSystem::UnlockFirstGainedDay(LevelList& levels, const std::vector<size_t>& gained) {
    const size_t first = gained.front();
    if (first == 0 || first >= levels.size()) return;
    Level& before = *levels[first - 1];
    Level& day = *levels[first];
    if (!before.Pass || day.UnLock) return;
    day.UnLock = true;
    before.UsedUnLockNewLv = true;
}

const LevelSystem::LevelList& LevelSystem::Levels() const {
    return table_ ? table_->records() : kNoLevels;
}

void LevelSystem::ShowLocked(LevelEvent& button, bool locked) const {
    if (engine::Image* image = button.mImage()) image->material = locked ? greyTexture_ : nullptr;
}

void LevelSystem::InitLevelInfo() {
    const LevelList& levels = Levels();
    if (!greyTexture_ && !levelGOList_.empty()) {
        engine::Debug::LogWarning(
            "LevelSystem: the level select panel has no GreyTexture; locked days are not greyed");
    }
    for (size_t i = 0; i < levelGOList_.size(); ++i) {
        LevelEvent* button = levelGOList_[i].get();
        if (!button) continue;
        const std::shared_ptr<Level> record = i < levels.size() ? levels[i] : nullptr;
        button->level = record;
        ShowLocked(*button, !record || !record->UnLock);
        if (engine::GameObject* badge = button->pass_Img()) badge->SetActive(record && record->Pass);
    }
}

std::shared_ptr<Level> LevelSystem::CurrLevel() {
    if (!currLevel) currLevel = FindCurrLevelInfo();
    return currLevel;
}

std::shared_ptr<Level> LevelSystem::FindLevelById(int Id) const {
    const LevelList& levels = Levels();
    if (Id < 0 || static_cast<size_t>(Id) >= levels.size()) return nullptr;
    return levels[static_cast<size_t>(Id)];
}

std::shared_ptr<Level> LevelSystem::FindLevelbyName(std::string_view levelName) const {
    const LevelList& levels = Levels();
    auto it = std::find_if(levels.begin(), levels.end(), [&](const auto& l) { return l->Name == levelName; });
    return it == levels.end() ? nullptr : *it;
}

std::shared_ptr<Level> LevelSystem::FindCurrLevelInfo() const {
    const LevelList& levels = Levels();
    return levels.empty() ? nullptr : levels.front();
}

engine::GameObject* LevelSystem::LoadLevelGo(std::string_view levelName) {
    RemoveCurrLevelGo();
    // Instantiate logs a missing template, and a name the resource paths refuse, with the path.
    engine::GameObject* go = VantorTool::InstantiateGO(engine::Str(kLevelPath, levelName));
    if (!go) return nullptr;
    go->transform()->set_position({0, 0, 0});
    std::string name = go->name();
    if (name.ends_with(kCloneSuffix)) name.erase(name.size() - kCloneSuffix.size());
    go->set_name(std::move(name));
    CurrLevel_Go = go;
    return go;
}

void LevelSystem::RemoveCurrLevelGo() {
    engine::GameObject* go = CurrLevel_Go.get();
    CurrLevel_Go.reset();
    if (!go) return;
    engine::Object::Destroy(go);
    // The object's memory, and with it its hold on sprites, clips and its template, goes at the end
    // of this frame; the unused resources are unloaded on the next one, when only the cache holds them.
    if (engine::Engine* engine = engine::Engine::TryCurrent()) {
        engine->After(0, [] { engine::Resources::UnloadUnusedAssets(); });
    }
}

bool LevelSystem::UpdateLevelInfo2(const std::shared_ptr<Level>& l) {
    const LevelList& levels = Levels();
    if (!l || std::find(levels.begin(), levels.end(), l) == levels.end()) {
        engine::Debug::LogError(engine::Str("LevelSystem: UpdateLevelInfo2 was given ",
                                            l ? l->ToString() : std::string("no level"),
                                            ", which is not a record of the level table; nothing changed"));
        return false;
    }
    bool changed = false;
    if (!l->Pass) {
        // Wider than int: an edited table's Id may be INT_MIN.
        const long long position = static_cast<long long>(l->Id) - 1;
        if (position >= 0 && static_cast<unsigned long long>(position) < levelGOList_.size()) {
            const engine::Ref<LevelEvent>& button = levelGOList_[static_cast<size_t>(position)];
            if (engine::GameObject* badge = button ? button->pass_Img() : nullptr) badge->SetActive(true);
        }
        l->Pass = true;
        changed = true;
    }
    for (const std::shared_ptr<Level>& s : levels) {
        if (l->UsedUnLockNewLv) break;
        if (s->UnLock) continue;
        l->UsedUnLockNewLv = true;
        s->UnLock = true;
        changed = true;
        for (const engine::Ref<LevelEvent>& button : levelGOList_) {
            if (button && button->level && button->level->Id == s->Id) {
                button->level = s;
                ShowLocked(*button, false);
                break;
            }
        }
    }
    // A win that changed nothing (a replay) leaves the file alone.
    return !changed || table_->Save();
}
