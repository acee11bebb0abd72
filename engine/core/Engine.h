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
//   (6) routines waiting for the next frame or a time resume
//   (7) Tweens hooks
//   (8) LateUpdate
//   (9) Render hooks
//   (10) routines waiting for the end of the frame resume
//   (11) destroyed objects are freed
#pragma once

#include <functional>
#include <memory>
#include <string>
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

enum class FramePhase { Input, Events, Physics, Tweens, Render };

// State that a layer above core keeps per engine (the physics world, later the event system). It is
// made on first use and destroyed with its engine after the scene, so teardown can still reach it.
class EngineSubsystem {
public:
    virtual ~EngineSubsystem() = default;
};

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

    // Runs one frame that lasts `delta` seconds (the next frame's time is this one's plus delta).
    void Tick(double delta);
    void SetFixedDelta(double seconds) { clock_.fixedDelta = seconds; }

    // Subsystems (input, events, physics, tweens, renderer) join the frame here.
    using HookId = int;
    HookId AddPhaseHook(FramePhase phase, std::string name, std::function<void()> hook);
    void RemovePhaseHook(HookId id);

    // The subsystem of class T, made as T(engine) on first use; FindSubsystem does not make one.
    template <typename T>
    T& GetSubsystem();
    template <typename T>
    T* FindSubsystem() const;

    // Asks the front end to stop after this frame (Application.Quit).
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    struct PhaseHook {
        HookId id;
        FramePhase phase;
        std::string name;
        std::function<void()> hook;
    };
    void RunPhase(FramePhase phase);

    Engine* previous_;
    Clock clock_;
    bool firstFrame_ = true;
    RandomGenerator random_;
    MainThreadQueue mainThread_;
    RoutineScheduler routines_;
    std::vector<PhaseHook> hooks_;
    HookId nextHookId_ = 1;
    bool quitRequested_ = false;
    std::vector<std::pair<std::type_index, std::unique_ptr<EngineSubsystem>>> subsystems_;
    std::unique_ptr<Scene> scene_;  // last member: destroyed first, while the rest still exists
};

template <typename T>
T* Engine::FindSubsystem() const {
    for (const auto& [type, subsystem] : subsystems_) {
        if (type == typeid(T)) return static_cast<T*>(subsystem.get());
    }
    return nullptr;
}

template <typename T>
T& Engine::GetSubsystem() {
    static_assert(std::is_base_of_v<EngineSubsystem, T>, "GetSubsystem takes an EngineSubsystem class");
    if (T* found = FindSubsystem<T>()) return *found;
    auto made = std::make_unique<T>(*this);
    T& subsystem = *made;
    subsystems_.emplace_back(typeid(T), std::move(made));
    return subsystem;
}

}  // namespace engine
