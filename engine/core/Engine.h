// engine::Engine: one running engine: the scene, the clock, the random generator, routines, the
// main-thread queue and the frame loop. Exactly one engine is current at a time (the program's, or
// a test fixture's); the static shorthands (Time, Random, GameObject::Find) read the current one.
//
// One frame, Tick(delta):
//   (1) Input hooks: platform events become input state
//   (2) Events hooks: the event system dispatches pointer events
//   (3) fixed steps while due: Physics hooks, then FixedUpdate (pending Starts run first)
//   (4) the main-thread queue is drained
//   (5) pending Starts, then Update
//   (6) routines waiting for the next frame or a time resume; delayed calls (After) that are due
//   (7) Tweens hooks
//   (8) LateUpdate
//   (9) Render hooks
//   (10) routines waiting for the end of the frame resume
//   (11) destroyed objects are freed
#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/MainThreadQueue.h"

namespace engine {

class PlatformServices;

enum class FramePhase { Input, Events, Physics, Tweens, Render };

class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // The current engine; Current() asserts there is one, TryCurrent() may return null.
    static Engine& Current();
    static Engine* TryCurrent();

    Scene& scene() { return *scene_; }
    const Clock& clock() const { return clock_; }
    RandomGenerator& random() { return random_; }
    RoutineScheduler& routines() { return routines_; }
    MainThreadQueue& mainThread() { return mainThread_; }
    // Prefs, persistent folder, language, screen: see engine/platform/PlatformServices.h.
    PlatformServices& platform() { return *platform_; }

    // Runs one frame that lasts `delta` seconds (the next frame's time is this one's plus delta).
    void Tick(double delta);
    void SetFixedDelta(double seconds) { clock_.fixedDelta = seconds; }

    // One instance per engine of a subsystem's state (the resource cache, the physics world, the
    // event system...): made on first use, as T(engine) when T takes the engine, else T(); destroyed
    // with the engine after the scene is cleared, newest first, so teardown can still reach it and a
    // service may lean on one made before it. FindService does not make one.
    template <typename T>
    T& Service();
    template <typename T>
    T* FindService() const;

    // Per-engine set-up of a subsystem (its phase hooks, its services): `install` runs for every
    // engine made after this call, and at once for the current one. Registering a name again does
    // nothing, so the start-up registration calls may run more than once (test fixtures do).
    static void RegisterModule(std::string name, std::function<void(Engine&)> install);

    // Subsystems (input, events, physics, tweens, renderer) join the frame here.
    using HookId = int;
    HookId AddPhaseHook(FramePhase phase, std::string name, std::function<void()> hook);
    void RemovePhaseHook(HookId id);

    // Calls `call` on the first frame whose time is at least now + seconds (never the current frame),
    // at step 6 with the routines. `owner` and `label` let callers cancel groups of timers.
    using TimerId = unsigned long long;
    TimerId After(double seconds, std::function<void()> call, const Object* owner = nullptr,
                  std::string label = {});
    void CancelTimer(TimerId id);
    // Cancels the owner's timers with this label (every label when empty); returns how many.
    int CancelTimers(const Object* owner, std::string_view label = {});
    bool HasTimer(const Object* owner, std::string_view label = {}) const;

    // Idling. A front end that is not paced by the display sleeps between frames while nothing is
    // due, so whatever changes the game over time without input (a playing animation, a tween, a
    // plugin's answer due at some time) asks for the frame it needs, every frame it needs one.
    // WakeAt(t): a frame at engine time t or soon after; WakeNextFrame: the next frame, whatever
    // its time. A request lasts for the frame it was made in (and is made again while it holds).
    void WakeAt(double time) { wakeAt_ = std::min(wakeAt_, time); }
    void WakeNextFrame() { WakeAt(-std::numeric_limits<double>::infinity()); }
    // A subsystem's own answer to "when is a frame due?" (engine time, as for WakeAt), asked
    // whenever the front end decides how long to sleep.
    void AddWakeSource(std::function<double()> source) { wakeSources_.push_back(std::move(source)); }
    // The earliest engine time a frame is due at: the requests of the last frame, the wake
    // sources, timers, waiting routines, queued main-thread tasks, Starts still to run;
    // -infinity for the next frame, +infinity when nothing is due (only input changes anything).
    double NextWakeUp() const;
    // The time the next frame will have (this one's plus its delta).
    double NextFrameTime() const { return clock_.time + clock_.delta; }

    // Asks the front end to stop after this frame (Application.Quit). A non-zero exit code says the
    // run failed (a start-up that cannot go on); the first failure's code is kept.
    void RequestQuit(int exitCode = 0) {
        quitRequested_ = true;
        if (exitCode_ == 0) exitCode_ = exitCode;
    }
    bool quitRequested() const { return quitRequested_; }
    int exitCode() const { return exitCode_; }

private:
    struct PhaseHook {
        HookId id;
        FramePhase phase;
        std::string name;
        std::function<void()> hook;
    };
    struct Timer {
        TimerId id;
        double due;
        long long frame;
        const Object* owner;
        std::string label;
        std::function<void()> call;
    };
    void RunPhase(FramePhase phase);
    void RunTimers();

    Engine* previous_;
    Clock clock_;
    bool firstFrame_ = true;
    RandomGenerator random_;
    MainThreadQueue mainThread_;
    RoutineScheduler routines_;
    std::vector<PhaseHook> hooks_;
    HookId nextHookId_ = 1;
    std::vector<Timer> timers_;
    TimerId nextTimerId_ = 1;
    double wakeAt_ = -std::numeric_limits<double>::infinity();
    std::vector<std::function<double()>> wakeSources_;
    bool quitRequested_ = false;
    int exitCode_ = 0;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;
    std::unique_ptr<PlatformServices> platform_;  // before scene_: OnDestroy hooks may still use prefs
    std::unique_ptr<Scene> scene_;                // last member: destroyed first, while the rest still exists
};

template <typename T>
T* Engine::FindService() const {
    for (const auto& [type, service] : services_) {
        if (type == typeid(T)) return static_cast<T*>(service.get());
    }
    return nullptr;
}

template <typename T>
T& Engine::Service() {
    if (T* found = FindService<T>()) return *found;
    std::shared_ptr<T> made;
    if constexpr (std::is_constructible_v<T, Engine&>) {
        made = std::make_shared<T>(*this);
    } else {
        made = std::make_shared<T>();
    }
    T& service = *made;
    services_.emplace_back(typeid(T), std::move(made));
    return service;
}

}  // namespace engine
