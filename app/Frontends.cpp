// Headless and windowed frame loops.
#include "app/Frontends.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Core.h"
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
    // The default window is half the reference screen so it fits a desktop monitor; a size given on
    // the command line is taken as it is.
    ScreenSize size = options.screenSize.value_or(ScreenSize{750 / 2, 1334 / 2});
    auto window = engine::Window::Open("Latchkey", size.width, size.height, &error);
    if (!window) {
        engine::Debug::LogWarning(engine::Str("no window (", error, "); running headless"));
        return RunHeadless(engine, options);
    }
    // Without a sound device the game still runs; its sounds are only recorded.
    engine::Audio::UseSdlBackend();
    double last = window->Now();
    for (long long frame = 0; !options.frames || frame < *options.frames; ++frame) {
        engine::WindowEvents events = window->PollEvents();
        if (events.quit) break;
        double now = window->Now();
        // A stalled frame (window dragged, debugger) counts as at most a tenth of a second.
        engine.Tick(std::min(now - last, 0.1));
        last = now;
        window->Present();
        if (engine.quitRequested()) break;
    }
    return 0;
}

}  // namespace app
