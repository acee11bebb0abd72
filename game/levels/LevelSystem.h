// LevelSystem: the level table with pass and unlock progress, the day buttons bound to it, the
// current level and its scene object. Owned by the game facade; the table is persisted as
// "/Level.json" so that wins and unlocks survive restarts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/IGameSystem.h"
#include "game/core/PersistedTable.h"
#include "game/levels/Level.h"

namespace engine {
class GameObject;
}
class LevelEvent;

class LevelSystem : public IGameSystem {
public:
    LevelSystem();

    // Loads the table and binds the day buttons found under the level select grid (hidden or not).
    void Init() override;
    void LoadLevels();

    // The current level; before any was set, the first record (which then stays current).
    std::shared_ptr<Level> CurrLevel();
    void SetCurrLevel(std::shared_ptr<Level> level) { currLevel = std::move(level); }

    const std::vector<std::shared_ptr<Level>>& Levels() const { return table_.records(); }
    const std::vector<engine::Ref<LevelEvent>>& LevelGOList() const { return LevelGOList_; }

    // The record at zero-based position Id: with 1-based ids, the level after day Id. Null past the end.
    std::shared_ptr<Level> FindLevelById(int Id) const;
    std::shared_ptr<Level> FindLevelbyName(const std::string& levelName) const;
    std::shared_ptr<Level> FindCurrLevelInfo() const;

    engine::GameObject* LoadLevelGo(const std::string& levelName);
    void RemoveCurrLevelGo();
    // The win rule: pass the level, unlock the first locked one, save the table.
    void UpdateLevelInfo2(Level& l);

    engine::Ref<engine::GameObject> CurrLevel_Go;
    const std::string& filePath() const { return table_.filePath(); }

private:
    void InitLevelInfo();

    std::string levelPath = "Protos/Levels/";
    std::shared_ptr<Level> currLevel;
    PersistedTable<Level> table_;
    std::vector<engine::Ref<LevelEvent>> LevelGOList_;
};
