// LevelSystem: the level table and the player's progress through it. It loads "Jsons/Level" through
// the persisted-table store ("/Level.json" in the persistent folder), binds record i to the i-th day
// button of the level select grid (grey while locked, badge once passed), keeps the current level,
// loads and removes the current level's object, and applies the win rule: a first win marks the
// level passed and unlocks the first locked day, then the table is saved.
//
// A save from before an update gains the days it lacks; the first of them opens when the day before
// it is passed.
//
// Nothing is indexed blindly: a position past the table or the buttons gives "no level" (null), a
// button with no record stays unbound and grey, and callers treat null as "no level". A table that
// did not load is never saved over its file.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Core.h"
#include "game/core/IGameSystem.h"
#include "game/core/PersistedTable.h"
#include "game/levels/Level.h"

namespace engine {
class Material;
}

class LevelEvent;
class Level_Panel;

class LevelSystem : public IGameSystem {
public:
    using LevelList = std::vector<std::shared_ptr<Level>>;

    LevelSystem();
    ~LevelSystem() override;

    // Binds to the facade's level select panel, loads the table, has the panel lay out one day
    // button per record and binds them.
    void Init() override;
    // The same with the panel given (null: no buttons to bind, the table still loads).
    void Init(Level_Panel* levelPanel);

    // The current level; until one is set, the first record (which then stays current). Null only
    // when the table is empty.
    std::shared_ptr<Level> CurrLevel();
    void SetCurrLevel(std::shared_ptr<Level> level) { currLevel = std::move(level); }

    const LevelList& Levels() const;
    // The day buttons in hierarchy order; the button at position i shows the record at position i.
    const std::vector<engine::Ref<LevelEvent>>& LevelGOList() const { return levelGOList_; }

    // The record at zero-based position Id, which with 1-based ids is the level after level Id;
    // null past either end.
    std::shared_ptr<Level> FindLevelById(int Id) const;
    // The first record named levelName, or null.
    std::shared_ptr<Level> FindLevelbyName(std::string_view levelName) const;
    // The first record, or null.
    std::shared_ptr<Level> FindCurrLevelInfo() const;

    // Instantiates "Protos/Levels/" + levelName at the origin, named as the template, and keeps it as
    // CurrLevel_Go; null (logged) when there is no such template or the name is refused. A level
    // object still loaded is removed first: the system holds one level at a time.
    engine::GameObject* LoadLevelGo(std::string_view levelName);
    // Destroys the current level object (safe from inside its own scripts: it is detached and
    // null at once and freed at the end of the frame), then has the resources it alone used
    // unloaded once it is freed.
    void RemoveCurrLevelGo();

    // The win rule for l (a record of this table): pass, unlock the first locked day, save. A win
    // that changes nothing saves nothing. False (logged) when l is not a record of the table or the
    // save failed; the changes stay in memory either way.
    bool UpdateLevelInfo2(const std::shared_ptr<Level>& l);

    // Loads the table into Levels; false when it could not be loaded (Levels may then be empty).
    bool LoadLevels();

    const std::string& filePath() const { return filePath_; }
    const std::string& levelPath() const { return levelPath_; }

    engine::Ref<engine::GameObject> CurrLevel_Go;

private:
    static void UnlockFirstGainedDay(LevelList& levels, const std::vector<size_t>& gained);
    void CollectLevelButtons(Level_Panel* levelPanel);
    void WarnOfButtonsWithoutLevels() const;
    void WarnOfOddScreens(const Level& level, size_t index) const;
    void InitLevelInfo();
    void ShowLocked(LevelEvent& button, bool locked) const;

    std::string filePath_;
    std::string levelPath_;
    engine::Ref<engine::Transform> changLevel_Grid;
    std::shared_ptr<engine::Material> greyTexture_;
    std::shared_ptr<Level> currLevel;
    std::vector<engine::Ref<LevelEvent>> levelGOList_;
    std::unique_ptr<PersistedTable<Level>> table_;
};
