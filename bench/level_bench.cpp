// The shipped game during play: entering day 2 (its template instantiated and the level set up:
// panels, camera stops, arrows, top bar) and one headless frame while day 2 is on screen, plus the
// same frame drawn offscreen at 750 x 1334 for comparison with the window.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "game/GameTypes.h"
#include "game/core/GameFacade.h"
#include "game/core/TagTool.h"
#include "game/levels/Level.h"
#include "game/levels/LevelSystem.h"

namespace {

constexpr double kDelta = 1.0 / 60.0;

// The main scene booted to the home panel, with a throw-away data folder.
class ShippedGame {
public:
    ShippedGame() {
        engine::Debug::SetPrintLevel(engine::LogLevel::Error);
        engine::RegisterEngineTypes();
        engine::RegisterEngineAssetKinds();
        game::RegisterGameTypes();
        data_ = std::filesystem::temp_directory_path() / ("latchkey-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(data_);
        engine_.platform().SetPersistentDataPath(data_.string());
        engine::Screen::SetSize(750, 1334);
        engine::Resources::SetContentRoot(std::filesystem::path(LATCHKEY_SOURCE_DIR) / "content");
        engine::LoadScene("Scenes/Main");
        for (int i = 0; i < 30; ++i) engine_.Tick(kDelta);
        // A returning player: no first-entry tutorial over the level.
        engine::Prefs::SetInt(TagTool::Prefs_FirstEnterLevel, 1);
        facade_ = GameFacade::Instance();
        day2_ = facade_->levelSystem()->FindLevelbyName("Day2");
        if (day2_) day2_->UnLock = true;
    }
    ~ShippedGame() {
        std::error_code ignored;
        std::filesystem::remove_all(data_, ignored);
    }

    bool ready() const { return facade_ != nullptr && day2_ != nullptr; }
    void EnterDay2() { facade_->LoadLevel(day2_); }
    // Day 2 entered and a few frames run, so what follows measures play, not the entry.
    void PlayDay2() {
        EnterDay2();
        for (int i = 0; i < 10; ++i) engine_.Tick(kDelta);
    }
    void LeaveLevel() {
        facade_->levelSystem()->RemoveCurrLevelGo();
        engine_.Tick(kDelta);
    }
    engine::Engine& engine() { return engine_; }

private:
    engine::Engine engine_;
    std::filesystem::path data_;
    GameFacade* facade_ = nullptr;
    std::shared_ptr<Level> day2_;
};

void BM_LoadLevelDay2(benchmark::State& state) {
    ShippedGame game;
    if (!game.ready()) {
        state.SkipWithError("the main scene or day 2 did not load");
        return;
    }
    for (auto _ : state) {
        game.EnterDay2();
        state.PauseTiming();
        game.LeaveLevel();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadLevelDay2)->Unit(benchmark::kMillisecond);

void BM_HeadlessFrameDuringDay2(benchmark::State& state) {
    ShippedGame game;
    if (!game.ready()) {
        state.SkipWithError("the main scene or day 2 did not load");
        return;
    }
    game.PlayDay2();
    for (auto _ : state) game.engine().Tick(kDelta);
}
BENCHMARK(BM_HeadlessFrameDuringDay2)->Unit(benchmark::kMicrosecond);

void BM_RenderedFrameDuringDay2(benchmark::State& state) {
    ShippedGame game;
    if (!game.ready()) {
        state.SkipWithError("the main scene or day 2 did not load");
        return;
    }
    game.PlayDay2();
    engine::SoftwareRenderer renderer;
    // A frame that changes everything: nothing is left from the frame before.
    renderer.SetRedrawEveryFrame(true);
    engine::SceneRenderer scene;
    for (auto _ : state) {
        game.engine().Tick(kDelta);
        scene.Render(renderer);
    }
}
// CPU time counts every thread that draws.
BENCHMARK(BM_RenderedFrameDuringDay2)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
