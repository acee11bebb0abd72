// Engine set-up and the first scene.
#include "app/Boot.h"

#include <filesystem>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SpriteCache.h"
#include "engine/core/Core.h"
#include "engine/platform/PlatformServices.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/GameTypes.h"
#include "plugins/DesktopPlugins.h"

namespace app {

void RegisterEverything() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::RegisterEngineTypes();
    engine::RegisterEngineAssetKinds();
    game::RegisterGameTypes();
    plugins::RegisterDesktopPlugins();
}

std::unique_ptr<engine::Engine> MakeEngine(const Options& options) {
    RegisterEverything();
    auto engine = std::make_unique<engine::Engine>();
    if (options.seedGiven) engine->random().Seed(options.seed);
    // Drawn sprites are kept between runs, so a second start reads them instead of drawing.
    engine::SpriteCache::SetFolder(engine::SpriteCache::DefaultFolder());
    engine::Resources::SetContentRoot(options.contentDir.empty() ? std::string(LATCHKEY_DEFAULT_CONTENT)
                                                                 : options.contentDir);
    ApplyPlatformOptions(options, engine->platform());
    ApplyPluginOptions(options, *engine);
    return engine;
}

bool BootGame(engine::Engine&, const Options& options) {
    std::string scene = options.scene;
    if (scene.empty()) {
        std::filesystem::path file;
        // The game proper starts in its boot scene, which loads the main scene; content without
        // one (the demo) starts in its only scene.
        scene = "Scenes/Demo";
        for (const char* candidate : {"Scenes/Boot", "Scenes/Main"}) {
            if (engine::Resources::FindFile(candidate, {".prefab.json"}, &file)) {
                scene = candidate;
                break;
            }
        }
    }
    auto roots = engine::LoadScene(scene);
    if (roots.empty()) {
        engine::Debug::LogError(engine::Str("nothing to show: the scene \"", scene,
                                            "\" did not load (content folder ",
                                            engine::Resources::ContentRoot().string(), ")"));
        return false;
    }
    return true;
}

}  // namespace app
