// engine::TweenSystem: the running tweens of one engine (an Engine service), advanced once per
// frame in the Tweens phase. Tween (Tween.h) is the public face; this class keeps the entries, their
// timing, loops and callbacks, while a TweenTrack says what one tween animates.
//
// Rules every tween follows:
// - it holds its object weakly and is dropped without a callback once the object is destroyed;
// - it waits while its object is inactive in the hierarchy or while it is paused;
// - a tween made during the Tweens phase (in a callback, say) takes its first step the next frame;
// - start values are read when it starts, after its delay; the first step also advances it by
//   that frame's delta, so a 1 s tween made in Update finishes on the 60th frame at 60 frames/s;
// - completion: the end value is written, the tween is removed, then onComplete runs.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenOptions.h"

namespace engine {

class Engine;
class GameObject;

// What Stop(object, kind) selects. Colour and alpha tweens are both Color.
enum class TweenKind { Move, Rotate, Scale, Color, Value };

// What one tween animates. Begin reads the start values and returns the distance to cover (for a
// speed-based duration); Apply writes the value at eased fraction f (0 start, 1 end; overshooting
// curves go beyond).
class TweenTrack {
public:
    virtual ~TweenTrack() = default;
    virtual float Begin(GameObject& object) = 0;
    virtual void Apply(GameObject& object, float f) = 0;
};

class TweenSystem {
public:
    // Adds the Tweens-phase hook to an engine (the "tween" engine module).
    static void Install(Engine& engine);

    void Add(GameObject& object, TweenKind kind, std::unique_ptr<TweenTrack> track,
             const TweenOptions& options);
    void Update(double delta);
    // True while a tween would step in the next frame (not paused, its object active).
    bool AnyRunning() const;

    // Which tweens an operation reaches: those of `object` (and of its descendants when asked),
    // optionally only one kind or one name. A null object selects every object.
    struct Filter {
        const GameObject* object = nullptr;
        bool includeChildren = false;
        std::optional<TweenKind> kind;
        std::optional<std::string> name;
    };
    int Stop(const Filter& filter);
    int SetPaused(const Filter& filter, bool paused);
    int Complete(const Filter& filter);
    int Count(const Filter& filter) const;

    // Runs a callback: its function, then its method by name; exceptions are logged and dropped.
    static void Fire(const TweenCallback& callback, GameObject* tweened, std::string_view what);
    static void FireUpdate(const TweenUpdateCallback& callback, GameObject* tweened, float value);

private:
    struct Entry {
        Ref<GameObject> object;
        TweenKind kind;
        std::string name;
        std::unique_ptr<TweenTrack> track;
        double duration = 0;
        std::optional<float> speed;
        double delayLeft = 0;
        EaseType ease = EaseType::easeOutExpo;
        LoopType loop = LoopType::none;
        TweenCallback onStart;
        TweenCallback onComplete;
        double elapsed = 0;
        bool started = false;
        bool paused = false;
        bool reversed = false;  // a ping-pong on its way back
        bool dead = false;      // stopped, finished or orphaned; erased after the frame's walk
    };
    bool Matches(const Entry& entry, const Filter& filter) const;
    void Step(Entry& entry, double delta);
    void Begin(Entry& entry);
    void Advance(Entry& entry, double delta);
    void Purge();  // erases dead entries unless a walk over them is under way

    std::vector<std::unique_ptr<Entry>> entries_;  // in start order: a later tween's write wins
    int walking_ = 0;
};

}  // namespace engine
