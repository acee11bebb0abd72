#include "game/core/Loading.h"

#include "engine/assets/ContentPrefetch.h"
#include "engine/assets/Prefab.h"
#include "engine/reflect/TypeBuilder.h"

void Loading::Reflect(engine::TypeBuilder<Loading>& type) {
    type.Base<engine::Behaviour>().Field("sceneName", &Loading::sceneName);
}

void Loading::Awake() {
    engine::ContentPrefetch::Scene(sceneName);
}

void Loading::Start() {
    // The boot scene has nothing else to show: without the scene it loads, the start has failed.
    if (!engine::LoadSceneAsync(sceneName)) engine::Engine::Current().RequestQuit(1);
}
