// Timing, loops and callbacks of the running tweens.
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Messages.h"

namespace engine {
namespace {

// Frame deltas summed up miss a duration by a rounding error either way; within it, the time is up.
constexpr double kSlack = 1e-6;

const char* KindName(TweenKind kind) {
    switch (kind) {
        case TweenKind::Move:
            return "move";
        case TweenKind::Rotate:
            return "rotate";
        case TweenKind::Scale:
            return "scale";
        case TweenKind::Color:
            return "color";
        case TweenKind::Value:
            return "value";
    }
    // Reached only by a value outside the enum.
    return "?";
}

// Keeps an exception from a C++ callback inside that callback: it is logged, and the walk goes on
// to the remaining tweens.
template <typename Call>
void Guarded(std::string_view what, const GameObject* tweened, Call&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Debug::LogError(Str("exception in tween ", what, " of ", tweened ? tweened->name() : std::string("?"),
                            ": ", e.what()));
    } catch (...) {
        Debug::LogError(Str("exception in tween ", what, " of ", tweened ? tweened->name() : std::string("?"),
                            ": unknown exception"));
    }
}

// A method by name: a game object hears it as a message to its components, anything else as a call.
void CallByName(Object* target, const std::string& method, const Arg& arg, std::string_view what) {
    if (auto* object = dynamic_cast<GameObject*>(target)) {
        if (SendMessage(object, method, arg) == 0) {
            Debug::LogWarning(Str("tween ", what, ": no component of '", object->name(), "' has the method '",
                                  method, "'"));
        }
    } else if (CallMethod(target, method, arg) == CallResult::NoSuchMethod) {
        Debug::LogError(Str("tween ", what, ": '", target->name(), "' has no method '", method, "'"));
    }
}

// Counts a walk over the entries for its whole extent, also when something in it throws.
struct WalkScope {
    // A depth rather than a flag, because walks nest: a callback fired from Update may call
    // Complete, and the end of that inner walk must not allow entries to be erased under the outer
    // loop.
    explicit WalkScope(int& depth) : depth_(depth) { ++depth_; }
    ~WalkScope() { --depth_; }
    WalkScope(const WalkScope&) = delete;
    WalkScope& operator=(const WalkScope&) = delete;
    int& depth_;
};

}  // namespace

void TweenSystem::Install(Engine& engine) {
    engine.AddPhaseHook(FramePhase::Tweens, "tweens",
                        [&engine] { engine.Service<TweenSystem>().Update(engine.clock().delta); });
    // A tween waiting out its delay counts as running: the delay is counted down frame by frame.
    engine.AddWakeSource([&engine] {
        // Without the service there can be no tween, so the answer is the same as when none is
        // running.
        const TweenSystem* tweens = engine.FindService<TweenSystem>();
        return tweens && tweens->AnyRunning() ? -std::numeric_limits<double>::infinity()
                                              : std::numeric_limits<double>::infinity();
    });
}

// Uses the same conditions as Update, so a tween that Update would skip, being paused or on an
// inactive object, does not count as running.
bool TweenSystem::AnyRunning() const {
    for (const auto& entry : entries_) {
        const GameObject* object = entry->object.get();
        if (!entry->dead && !entry->paused && object && object->activeInHierarchy()) return true;
    }
    return false;
}

// Only records the tween; start values are read later, in Begin. A zero or negative time or delay
// becomes 0. May be called from a callback during a walk: the vector can reallocate, but the
// entries live on the heap, so the Entry references held by the walk stay valid.
void TweenSystem::Add(GameObject& object, TweenKind kind, std::unique_ptr<TweenTrack> track,
                      const TweenOptions& options) {
    auto entry = std::make_unique<Entry>();
    entry->object = &object;
    entry->kind = kind;
    entry->name = options.name;
    entry->track = std::move(track);
    entry->duration = options.time > 0 ? options.time : 0.0;
    entry->speed = options.speed;
    entry->delayLeft = options.delay > 0 ? options.delay : 0.0;
    entry->ease = options.ease;
    entry->loop = options.loop;
    entry->onStart = options.onStart;
    entry->onComplete = options.onComplete;
    entries_.push_back(std::move(entry));
}

// The one place that erases entries. During a walk it does nothing, since erasing would shift the
// indices and free the entry being stepped; the outermost walk purges when it is over.
void TweenSystem::Purge() {
    if (walking_ == 0) std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->dead; });
}

void TweenSystem::Update(double delta) {
    {
        WalkScope walk(walking_);
        // Tweens added by callbacks during this walk sit past `count` and wait for the next frame.
        for (size_t i = 0, count = entries_.size(); i < count; ++i) {
            Entry& entry = *entries_[i];
            if (entry.dead) continue;
            GameObject* object = entry.object.get();
            // The tweened object is gone, so the tween ends without its completion callback.
            if (!object) {
                entry.dead = true;
                continue;
            }
            // Neither the delay nor the elapsed time moves here, so the tween later goes on from
            // where it was.
            if (entry.paused || !object->activeInHierarchy()) continue;
            Step(entry, delta);
        }
    }
    Purge();
}

void TweenSystem::Step(Entry& entry, double delta) {
    if (!entry.started) {
        if (entry.delayLeft > 0) {
            entry.delayLeft -= delta;
            if (entry.delayLeft > kSlack) return;
            // With 0.010 s of delay left and a frame of 0.016 s, the tween starts in this same
            // frame with 0.006 s already to run. The max covers a delay accepted within kSlack,
            // whose remainder is still positive.
            delta = std::max(0.0, -entry.delayLeft);  // what is left of this frame after the delay ran out
            entry.delayLeft = 0;
        }
        Begin(entry);
        // onStart may have stopped, completed or paused the tween, or destroyed its object. A
        // paused one is marked started, so after resuming it goes straight to Advance.
        if (entry.dead || entry.paused) return;
    }
    Advance(entry, delta);
}

// The object must be alive; Update and Complete check that before they get here.
void TweenSystem::Begin(Entry& entry) {
    GameObject* object = entry.object.get();
    float distance = entry.track->Begin(*object);
    if (entry.speed) {
        if (*entry.speed > 0) {
            entry.duration = static_cast<double>(distance) / *entry.speed;
        } else {
            Debug::LogWarning(Str("tween ", KindName(entry.kind), " of ", object->name(), ": speed ",
                                  *entry.speed, " is not positive; it ends at once"));
            entry.duration = 0;
        }
    }
    // Set before the callback: if onStart calls Complete on the same object, this entry must not
    // begin a second time.
    entry.started = true;
    Fire(entry.onStart, object, "onStart");
    if (!entry.object) entry.dead = true;
}

// Moves the clock, derives the linear fraction t, then writes the eased value. t stays 1 for a
// finished tween, so the last write is the curve's exact end and not a fraction slightly off it.
void TweenSystem::Advance(Entry& entry, double delta) {
    double t = 1;
    bool finished = false;
    // Nothing to divide by. A plain tween finishes in this step; a looping one keeps writing the
    // value at t = 1 each frame until it is stopped.
    if (entry.duration <= 0) {
        finished = entry.loop == LoopType::none;
    } else {
        entry.elapsed += delta;
        bool lapDone = entry.elapsed + kSlack >= entry.duration;
        switch (entry.loop) {
            case LoopType::none:
                finished = lapDone;
                if (!finished) t = entry.elapsed / entry.duration;
                break;
            case LoopType::loop:
                // Carries the surplus into the next lap: with a duration of 1, an elapsed 2.3
                // becomes 0.3. Adding kSlack makes a sum just short of the duration wrap too, and
                // the max stops the subtraction from going below 0.
                if (lapDone)
                    entry.elapsed = std::max(0.0, std::fmod(entry.elapsed + kSlack, entry.duration) - kSlack);
                t = entry.elapsed / entry.duration;
                break;
            case LoopType::pingPong:
                if (lapDone) {
                    // A long frame can cover several laps, and only an odd number changes the
                    // direction. With a duration of 1, an elapsed 1.25 is one lap: 0.25 remains,
                    // the direction flips and t becomes 0.75. An elapsed 2.3 is two laps and keeps
                    // its direction.
                    double laps = std::floor((entry.elapsed + kSlack) / entry.duration);
                    entry.elapsed = std::max(0.0, entry.elapsed - laps * entry.duration);
                    if (std::fmod(laps, 2.0) != 0) entry.reversed = !entry.reversed;
                }
                t = entry.elapsed / entry.duration;
                if (entry.reversed) t = 1 - t;
                break;
        }
    }
    GameObject* object = entry.object.get();
    entry.track->Apply(*object, EaseCurve(entry.ease, static_cast<float>(t)));
    if (!entry.object) {
        entry.dead = true;  // an update callback destroyed it: no completion
        return;
    }
    if (!finished) return;
    // Marked before onComplete fires, so a Stop, Complete or Count made from the callback no
    // longer sees this tween, and Complete cannot fire it again.
    entry.dead = true;
    Fire(entry.onComplete, object, "onComplete");
}

// Conditions left unset in the filter match everything; those that are set must all hold. Entries
// already dead, or whose object is gone, do not match even if they have not been erased yet.
// Tweens on inactive objects do.
bool TweenSystem::Matches(const Entry& entry, const Filter& filter) const {
    if (entry.dead) return false;
    GameObject* object = entry.object.get();
    if (!object) return false;
    if (filter.kind && entry.kind != *filter.kind) return false;
    if (filter.name && entry.name != *filter.name) return false;
    if (!filter.object) return true;
    if (object == filter.object) return true;
    return filter.includeChildren && object->transform()->IsChildOf(filter.object->transform());
}

int TweenSystem::Stop(const Filter& filter) {
    int stopped = 0;
    for (auto& entry : entries_) {
        if (!Matches(*entry, filter)) continue;
        // Marking is enough to end the tween: when called from a callback, Purge below leaves the
        // entry in place, and the walk under way skips it.
        entry->dead = true;
        ++stopped;
    }
    Purge();
    return stopped;
}

int TweenSystem::SetPaused(const Filter& filter, bool paused) {
    int changed = 0;
    for (auto& entry : entries_) {
        if (!Matches(*entry, filter)) continue;
        // Counts what matched, including tweens that were already in the requested state.
        entry->paused = paused;
        ++changed;
    }
    return changed;
}

int TweenSystem::Complete(const Filter& filter) {
    // One step at the very end, as if the remaining time had run out: a plain tween writes its end
    // value and completes; a loop restarts, a ping-pong turns back (neither ever completes).
    int completed = 0;
    {
        WalkScope walk(walking_);
        for (size_t i = 0, count = entries_.size(); i < count; ++i) {
            Entry& entry = *entries_[i];
            // Checked entry by entry as the walk goes, because a callback of an earlier tween may
            // have stopped or paused a later one.
            if (!Matches(entry, filter) || entry.paused) continue;
            ++completed;
            // A tween still in its delay begins now, so its start values are read and onStart
            // fires before the end is written.
            if (!entry.started) {
                entry.delayLeft = 0;
                Begin(entry);
                if (entry.dead) continue;
            }
            // A full lap with a delta of 0: a plain tween gets t = 1, a loop wraps to its start
            // value, and a ping-pong writes the end it was heading for and turns round.
            entry.elapsed = entry.duration;
            Advance(entry, 0);
        }
    }
    Purge();
    return completed;
}

int TweenSystem::Count(const Filter& filter) const {
    int count = 0;
    for (const auto& entry : entries_) {
        if (Matches(*entry, filter)) ++count;
    }
    return count;
}

// Runs the named method first, then the function. A target that was given but is gone skips the
// method alone; the function is still called.
void TweenSystem::Fire(const TweenCallback& callback, GameObject* tweened, std::string_view what) {
    if (callback.empty()) return;
    if (!callback.method.empty()) {
        Object* target = callback.hasTarget ? callback.target.get() : tweened;
        if (target) CallByName(target, callback.method, callback.param, what);
    }
    if (callback.call) Guarded(what, tweened, callback.call);
}

// Called from ValueTrack::Apply, thus in the middle of Advance, which checks afterwards whether
// the callback destroyed the object.
void TweenSystem::FireUpdate(const TweenUpdateCallback& callback, GameObject* tweened, float value) {
    if (callback.empty()) return;
    if (!callback.method.empty()) {
        Object* target = callback.hasTarget ? callback.target.get() : tweened;
        if (target) CallByName(target, callback.method, Arg(value), "onUpdate");
    }
    if (callback.call) Guarded("onUpdate", tweened, [&] { callback.call(value); });
}

}  // namespace engine
