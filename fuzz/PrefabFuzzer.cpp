// Scene and prefab files (*.prefab.json) as the game loads them: the first byte says how, the rest
// is the file. 0: read as a prefab and copied into the scene (Instantiate); 1: built into the scene
// as a scene file. Components wake as they would in play (Awake, OnEnable), then the scene is
// cleared, so each input starts from an empty scene. Mistakes are logged; nothing may crash.
#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    engine::Engine& engine = fuzz::Engine();
    const std::string_view text = fuzz::Text(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        if (auto prefab = engine::Prefab::FromText(text, "Fuzz.prefab.json")) {
            fuzz::Check(!prefab->templates().empty(), "a prefab that loaded has an object");
            prefab->Instantiate();
        }
    } else {
        engine::LoadSceneText(text, "Fuzz.prefab.json");
    }
    engine.scene().Clear();
    return 0;
}
