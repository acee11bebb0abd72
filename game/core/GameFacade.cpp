#include "game/core/GameFacade.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/levels/LevelSystem.h"
#include "game/levels/Level_Panel.h"

GameFacade::GameFacade() = default;
GameFacade::~GameFacade() = default;

void GameFacade::Reflect(engine::TypeBuilder<GameFacade>& type) {
    type.Base<engine::Behaviour>().Field("lastLevelId", &GameFacade::lastLevelId);
}

GameFacade* GameFacade::Instance() {
    if (GameFacade* alive = _instance.get()) return alive;
    engine::GameObject* canvas = engine::GameObject::Find("UICanvas");
    GameFacade* found = canvas ? canvas->GetComponent<GameFacade>() : nullptr;
    if (!found) {
        engine::Debug::LogError(canvas ? "GameFacade: the object \"UICanvas\" has no GameFacade"
                                       : "GameFacade: no active object \"UICanvas\" in the scene");
        return nullptr;
    }
    _instance = found;
    return found;
}

Level_Panel* GameFacade::LevelPanel() const {
    return gameObject()->GetComponentInChildren<Level_Panel>(/*includeInactive=*/true);
}

void GameFacade::Start() {
    _instance = this;
    mLevelSystem = std::make_unique<LevelSystem>();
    mLevelSystem->Init();
}

void GameFacade::LoadLevel(const std::shared_ptr<Level>& level) {
    if (!mLevelSystem || !level) return;
    if (const std::shared_ptr<Level> current = mLevelSystem->CurrLevel()) lastLevelId = current->Id;
    if (!level->UnLock) return;
    mLevelSystem->LoadLevelGo(level->Name);
    mLevelSystem->set_CurrLevel(level);
}
