// Engine set-up and the first scene.
#include "app/Boot.h"

#include <filesystem>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/platform/PlatformServices.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/core/panels/ScreensTypes.h"
#include "game/framework/ZVDialogManager.h"
#include "plugins/DesktopPlugins.h"

namespace app {

void RegisterEverything() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::RegisterEngineTypes();
    engine::RegisterEngineAssetKinds();
    Zelvo::RegisterFrameworkTypes();
    RegisterScreensTypes();
    plugins::RegisterDesktopPlugins();
}

std::unique_ptr<engine::Engine> MakeEngine(const Options& options) {
    RegisterEverything();
    auto engine = std::make_unique<engine::Engine>();
    if (options.seedGiven) engine->random().Seed(options.seed);
    engine::Resources::SetContentRoot(options.contentDir.empty() ? std::string(LATCHKEY_DEFAULT_CONTENT)
                                                                 : options.contentDir);
    ApplyPlatformOptions(options, engine->platform());
    return engine;
}

bool BootGame(engine::Engine&, const Options& options) {
    std::string scene = options.scene;
    if (scene.empty()) {
        std::filesystem::path file;
        scene = engine::Resources::FindFile("Scenes/Main", {".prefab.json"}, &file) ? "Scenes/Main"
                                                                                    : "Scenes/Demo";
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
