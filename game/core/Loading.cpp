#include "game/core/Loading.h"

#include "engine/assets/Prefab.h"
#include "engine/reflect/TypeBuilder.h"

void Loading::Reflect(engine::TypeBuilder<Loading>& type) {
    type.Base<engine::Behaviour>().Field("sceneName", &Loading::sceneName);
}

void Loading::Start() {
    engine::LoadSceneAsync(sceneName);
}
