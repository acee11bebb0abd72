// The boot scene's one component: it loads the main scene.
#include "game/core/Loading.h"

#include "engine/assets/ContentPrefetch.h"
#include "engine/assets/Prefab.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/framework/SaveHelper.h"

void Loading::Reflect(engine::TypeBuilder<Loading>& type) {
    type.Base<engine::Behaviour>().Field("sceneName", &Loading::sceneName);
}

void Loading::Awake() {
    engine::ContentPrefetch::Scene(sceneName);
    cipherReady_ = std::async(std::launch::async, &Zelvo::SaveHelper::PrepareCipher);
}

void Loading::Start() {
    // The boot scene has nothing else to show: without the scene it loads, the start has failed.
    if (!engine::LoadSceneAsync(sceneName)) engine::Engine::Current().RequestQuit(1);
}
