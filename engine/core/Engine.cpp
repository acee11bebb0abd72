// The frame loop and the current-engine pointer.
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <exception>

#include "engine/core/Debug.h"
#include "engine/platform/PlatformServices.h"

namespace engine {
namespace {
// Runs the game frame by frame: Tick advances the clock, then takes phase hooks, the scene, the
// main-thread queue, routines and timers through a fixed order. The newest engine becomes current
// and restores its predecessor when destroyed, so nested engines must end in reverse order. Hooks
// and timers are cancelled by emptying their function and erased later, which keeps indices valid
// while a walk is running.
Engine* gCurrent = nullptr;

struct Module {
    std::string name;
    std::function<void(Engine&)> install;
};
// Filled at start-up by the registration calls, read by every engine made afterwards.
std::vector<Module>& Modules() {
    static std::vector<Module> modules;
    return modules;
}
}  // namespace

Engine::Engine()
    : previous_(gCurrent),
      platform_(std::make_unique<PlatformServices>()),
      scene_(std::make_unique<Scene>(*this)) {
    // Set before the installs run, so that they can reach this engine through Current().
    gCurrent = this;
    // By index and through a copy: an install may register further modules.
    for (size_t i = 0; i < Modules().size(); ++i) {
        auto install = Modules()[i].install;
        install(*this);
    }
}

// The first registration of a name wins. Besides engines made later, only the current engine gets
// the module, not the older ones it is nested in.
void Engine::RegisterModule(std::string name, std::function<void(Engine&)> install) {
    auto& modules = Modules();
    for (const Module& module : modules) {
        if (module.name == name) return;
    }
    modules.push_back({std::move(name), install});
    if (gCurrent) install(*gCurrent);
}

Engine::~Engine() {
    // The scene goes while gCurrent still points here and the services exist, because teardown
    // hooks may use both.
    scene_->Clear();
    scene_.reset();
    // Newest first: a service may lean on one made before it.
    while (!services_.empty()) services_.pop_back();
    gCurrent = previous_;
}

Engine& Engine::Current() {
    assert(gCurrent && "no engine is running");
    return *gCurrent;
}

Engine* Engine::TryCurrent() {
    return gCurrent;
}

Engine::HookId Engine::AddPhaseHook(FramePhase phase, std::string name, std::function<void()> hook) {
    HookId id = nextHookId_++;
    hooks_.push_back({id, phase, std::move(name), std::move(hook)});
    return id;
}

void Engine::RemovePhaseHook(HookId id) {
    auto it = std::find_if(hooks_.begin(), hooks_.end(), [id](const PhaseHook& h) { return h.id == id; });
    if (it != hooks_.end()) it->hook = nullptr;  // erased after the walk that may be running
}

void Engine::RunPhase(FramePhase phase) {
    // The size is read anew on each pass, so a hook added for the running phase still runs in this
    // walk. Hooks of one phase run in the order they were added.
    for (size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].phase != phase || !hooks_[i].hook) continue;
        auto hook = hooks_[i].hook;  // the hook may add or remove hooks
        try {
            hook();
        } catch (const std::exception& e) {
            Debug::LogError(Str("exception in frame hook ", hooks_[i].name, ": ", e.what()));
        } catch (...) {
            Debug::LogError(Str("exception in frame hook ", hooks_[i].name, ": unknown exception"));
        }
    }
}

Engine::TimerId Engine::After(double seconds, std::function<void()> call, const Object* owner,
                              std::string label) {
    TimerId id = nextTimerId_++;
    // The frame number keeps even After(0) from firing in the frame that made it.
    timers_.push_back(
        {id, clock_.time + seconds, clock_.frameCount, owner, std::move(label), std::move(call)});
    return id;
}

void Engine::CancelTimer(TimerId id) {
    for (auto& timer : timers_) {
        if (timer.id == id) timer.call = nullptr;
    }
}

int Engine::CancelTimers(const Object* owner, std::string_view label) {
    int cancelled = 0;
    for (auto& timer : timers_) {
        // The test of call skips timers that have fired or been cancelled, so none is counted
        // twice.
        if (timer.call && timer.owner == owner && (label.empty() || timer.label == label)) {
            timer.call = nullptr;
            ++cancelled;
        }
    }
    return cancelled;
}

bool Engine::HasTimer(const Object* owner, std::string_view label) const {
    for (const auto& timer : timers_) {
        if (timer.call && timer.owner == owner && (label.empty() || timer.label == label)) return true;
    }
    return false;
}

// Timers due in the same frame fire in the order they were added, not by due time.
void Engine::RunTimers() {
    // Timers added by a call wait for a later frame; cancelled ones are erased after the walk.
    for (size_t i = 0, count = timers_.size(); i < count; ++i) {
        // The tolerance absorbs rounding: eight frames of 0.1 add up to slightly less than 0.8,
        // yet a timer due at 0.8 must fire then.
        if (!timers_[i].call || timers_[i].frame >= clock_.frameCount || clock_.time + 1e-9 < timers_[i].due)
            continue;
        // Taken out of the list first, since the call may add timers and so move the storage. The
        // entry is then cleared explicitly because a moved-from function has no guaranteed state,
        // and the erase below relies on null.
        auto call = std::move(timers_[i].call);
        timers_[i].call = nullptr;
        try {
            call();
        } catch (const std::exception& e) {
            Debug::LogError(Str("exception in delayed call ", timers_[i].label, ": ", e.what()));
        } catch (...) {
            Debug::LogError(Str("exception in delayed call ", timers_[i].label, ": unknown exception"));
        }
    }
    std::erase_if(timers_, [](const Timer& t) { return !t.call; });
}

double Engine::NextWakeUp() const {
    constexpr double kNextFrame = -std::numeric_limits<double>::infinity();
    // Queued tasks and waiting Starts have no due time, so they ask for a frame at once.
    if (mainThread_.PendingCount() > 0 || scene_->HasPendingStarts()) return kNextFrame;
    double due = std::min(wakeAt_, routines_.NextWakeUp());
    for (const auto& source : wakeSources_) due = std::min(due, source());
    for (const Timer& timer : timers_) {
        if (timer.call) due = std::min(due, timer.due);
    }
    return due;
}

void Engine::Tick(double delta) {
    // Written as a negation so that NaN becomes 0 as well as negative values.
    if (!(delta >= 0)) delta = 0;
    // Cleared before any game code runs, so what remains afterwards was requested during or after
    // this frame.
    wakeAt_ = std::numeric_limits<double>::infinity();
    if (firstFrame_) {
        firstFrame_ = false;
    } else {
        // Time moves by the previous frame's length, so after Tick(0.5) the next frame is 0.5
        // later whatever its own delta.
        clock_.time += clock_.delta;
    }
    clock_.delta = delta;
    ++clock_.frameCount;

    RunPhase(FramePhase::Input);
    RunPhase(FramePhase::Events);

    scene_->RunPendingStarts();
    // After a long stall (a dragged window, a debugger) at most kMaxFixedSteps run; the rest is dropped
    // rather than freezing the game in a catch-up spiral.
    constexpr int kMaxFixedSteps = 10;
    // fixedTime is when the next step is due. With time 0.1, fixedTime 0.04 and fixedDelta 0.02,
    // four steps run and leave it at 0.12.
    for (int steps = 0; clock_.fixedTime <= clock_.time + 1e-9; ++steps) {
        if (steps == kMaxFixedSteps) {
            // With time 1.0, fixedTime 0.5 and fixedDelta 0.02, ten steps reach 0.7; the jump to
            // 1.02 then drops the others.
            clock_.fixedTime = clock_.time + clock_.fixedDelta;
            break;
        }
        clock_.inFixedStep = true;
        RunPhase(FramePhase::Physics);
        scene_->RunFixedUpdate();
        clock_.inFixedStep = false;
        clock_.fixedTime += clock_.fixedDelta;
    }

    mainThread_.Drain();

    // Repeated because fixed steps and queued tasks may have added behaviours, whose Start must
    // come before their first Update.
    scene_->RunPendingStarts();
    scene_->RunUpdate();
    routines_.ResumeTimed(clock_.frameCount, clock_.time);
    RunTimers();
    RunPhase(FramePhase::Tweens);
    scene_->RunLateUpdate();
    RunPhase(FramePhase::Render);
    routines_.ResumeEndOfFrame();
    scene_->FreeDestroyed();

    // Safe to erase here, as this frame's phase walks are over.
    std::erase_if(hooks_, [](const PhaseHook& h) { return !h.hook; });
}

}  // namespace engine
