// Headless and windowed frame loops.
#include "app/Frontends.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Core.h"
#include "engine/platform/Screen.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Window.h"

namespace app {
namespace {

bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

}  // namespace

bool WantsWindow(const Options& options) {
    return options.window || (!options.headless && options.playScript.empty());
}

std::string NoDisplayMessage(const Options& options) {
    // SDL_VIDEODRIVER picks a driver that needs no display server (kmsdrm, offscreen): let SDL try.
    if (!WantsWindow(options) || Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("SDL_VIDEODRIVER"))
        return {};
    const std::string why = "no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    if (options.window) {
        return "latchkey: --window needs a display, and " + why +
               ".\n"
               "  Run it headless instead:      latchkey --headless --frames 600\n"
               "  or under a virtual display:   xvfb-run -a latchkey --window\n";
    }
    return "latchkey: " + why +
           ", so there is no window to play in.\n"
           "  Run it headless:   latchkey --headless --frames 600   (--frames N stops after N frames)\n"
           "  Play a script:     latchkey --play tests/playthroughs/new-player-en.json --screenshot-dir "
           "shots\n"
           "  (scripts/play does the second and says where the screenshots are)\n";
}

int RunHeadless(engine::Engine& engine, const Options& options) {
    constexpr double kDelta = 1.0 / 60.0;
    for (long long frame = 0; !options.frames || frame < *options.frames; ++frame) {
        engine.Tick(kDelta);
        if (engine.quitRequested()) break;
    }
    return engine.exitCode();
}

int RunWindowed(engine::Engine& engine, const Options& options) {
    std::string error;
    // The window has the game's screen size (or the one given on the command line); one larger
    // than the display is shrunk to fit it, and the screen is letterboxed into whatever size the
    // window has.
    int width = options.screenSize ? options.screenSize->width : engine::Screen::width();
    int height = options.screenSize ? options.screenSize->height : engine::Screen::height();
    auto window = engine::Window::Open("Latchkey", width, height, &error);
    if (!window) {
        std::fprintf(stderr, "latchkey: cannot open a window (%s); run with --headless to play without one\n",
                     error.c_str());
        return 1;
    }
    engine::SceneRenderer sceneRenderer;
    auto hook = engine.AddPhaseHook(engine::FramePhase::Render, "window",
                                    [&] { sceneRenderer.Render(window->renderer()); });
    // Without a sound device the game still runs; its sounds are only recorded. The device opens
    // beside the frames after the first one rather than before it: loading the sound library takes
    // the dynamic loader's lock for a while, and the first frame's threads would wait for it.
    engine::AudioSystem& audio = engine::AudioSystem::Current();
    // At most one frame a sixtieth of a second: vsync paces a GPU's presents, but the software
    // presenter and a frame that changed nothing (not presented at all) would spin. After a frame
    // that changed nothing the loop sleeps until something is due (a timer, a routine, a tween,
    // an animation, a plugin's answer: the engine's next wake-up) or input arrives; a task posted
    // from another thread wakes it too.
    constexpr double kFrame = 1.0 / 60.0;
    engine.mainThread().SetWakeHook([w = window.get()] { w->Wake(); });
    double last = window->Now();
    bool idled = false;
    for (long long frame = 0; !options.frames || frame < *options.frames; ++frame) {
        if (idled) {
            // The time slept goes whole to a frame of its own, before the input that may have
            // ended the sleep is seen: timers and counters catch up, and whatever the input
            // starts (a tween, a move) counts its time from now rather than from the last frame.
            const double now = window->Now();
            engine.Tick(now - last);
            last = now;
            idled = false;
            if (engine.quitRequested()) break;
        }
        if (window->PollEvents().quit) break;
        audio.FinishOpening();
        double now = window->Now();
        // A stalled frame (window dragged, debugger) counts as at most a tenth of a second.
        engine.Tick(std::min(now - last, 0.1));
        last = now;
        if (engine.quitRequested()) break;
        // After the last counted frame there is nothing left to wait for.
        if (options.frames && frame + 1 >= *options.frames) break;
        if (frame == 0) audio.UseSdlInBackground();
        double wait = now + kFrame - window->Now();
        // A counted run (--frames) keeps its frames coming, so it ends.
        if (!options.frames && !window->presentedLastFrame() && !audio.opening()) {
            // The frame after next is the first whose time reflects how long the loop sleeps now.
            const double idle = engine.NextWakeUp() - engine.NextFrameTime();
            if (idle > wait) {
                wait = idle;
                idled = true;
            }
        }
        window->WaitForEvents(wait);
    }
    engine.mainThread().SetWakeHook(nullptr);
    engine.RemovePhaseHook(hook);
    // The program ends right after this (main): the window goes with the process, closed by the
    // display server with the connection, rather than being taken down piece by piece first.
    (void)window.release();
    return engine.exitCode();
}

}  // namespace app
