// Headless and windowed frame loops.
#include "app/Frontends.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Core.h"
#include "engine/platform/Screen.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Window.h"

namespace app {

int RunHeadless(engine::Engine& engine, const Options& options) {
    constexpr double kDelta = 1.0 / 60.0;
    for (long long frame = 0; !options.frames || frame < *options.frames; ++frame) {
        engine.Tick(kDelta);
        if (engine.quitRequested()) break;
    }
    return 0;
}

int RunWindowed(engine::Engine& engine, const Options& options) {
    std::string error;
    // The window opens at half the game's screen so it fits a desktop monitor (a size given on the
    // command line is taken as it is); the screen is letterboxed into whatever size it has.
    int width = options.screenSize ? options.screenSize->width : engine::Screen::width() / 2;
    int height = options.screenSize ? options.screenSize->height : engine::Screen::height() / 2;
    auto window = engine::Window::Open("Latchkey", width, height, &error);
    if (!window) {
        engine::Debug::LogWarning(engine::Str("no window (", error, "); running headless"));
        return RunHeadless(engine, options);
    }
    engine::SceneRenderer sceneRenderer;
    auto hook = engine.AddPhaseHook(engine::FramePhase::Render, "window",
                                    [&] { sceneRenderer.Render(window->renderer()); });
    // Without a sound device the game still runs; its sounds are only recorded. The device opens
    // beside the first frames rather than before them.
    engine::AudioSystem& audio = engine::AudioSystem::Current();
    audio.UseSdlInBackground();
    // At most one frame a sixtieth of a second: vsync paces a GPU's presents, but the software
    // presenter and a frame that changed nothing (not presented at all) would spin. The wait ends
    // early when input arrives.
    constexpr double kFrame = 1.0 / 60.0;
    double last = window->Now();
    for (long long frame = 0; !options.frames || frame < *options.frames; ++frame) {
        if (window->PollEvents().quit) break;
        audio.FinishOpening();
        double now = window->Now();
        // A stalled frame (window dragged, debugger) counts as at most a tenth of a second.
        engine.Tick(std::min(now - last, 0.1));
        last = now;
        if (engine.quitRequested()) break;
        window->WaitForEvents(now + kFrame - window->Now());
    }
    engine.RemovePhaseHook(hook);
    return 0;
}

}  // namespace app
