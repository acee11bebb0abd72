// GameFacade: the one object through which the game reaches its game-wide state. It lives on the
// main scene's "UICanvas" and is found through Instance(). This is the part the level catalogue
// leans on (the level select panel, the level system, entering a level); the start-up, the panel
// properties and the rest of the level-play flow are built on top of it.
#pragma once

#include <memory>

#include "engine/core/Core.h"

namespace engine {
template <typename T>
class TypeBuilder;
}  // namespace engine

struct Level;
class LevelSystem;
class Level_Panel;

class GameFacade : public engine::Behaviour {
public:
    GameFacade();
    ~GameFacade() override;

    // The live facade, or the one on the active object "UICanvas"; null (logged) when there is none.
    static GameFacade* Instance();

    // The level select panel under the facade's canvas (null when the scene has none).
    Level_Panel* LevelPanel() const;
    LevelSystem* levelSystem() const { return mLevelSystem.get(); }

    // Enters a level: a locked one is refused; otherwise its object is loaded and it becomes current.
    void LoadLevel(const std::shared_ptr<Level>& level);

    int lastLevelId = 0;

    static void Reflect(engine::TypeBuilder<GameFacade>& type);

protected:
    void Start() override;

private:
    inline static engine::Ref<GameFacade> _instance;
    std::unique_ptr<LevelSystem> mLevelSystem;
};
