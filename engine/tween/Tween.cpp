// The tween calls and the tracks behind them: positions, paths, angles, scales, colours, numbers.
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/ColorChannel.h"
#include "engine/tween/TweenPath.h"

namespace engine {
namespace {

// Returns a reference, so the same helper both reads a coordinate and assigns it; whatever is not
// X or Y selects z.
float& Coordinate(Vec3& v, TweenAxis axis) {
    return axis == TweenAxis::X ? v.x : axis == TweenAxis::Y ? v.y : v.z;
}

Vec3 ReadPosition(const Transform& t, bool local) {
    return local ? t.localPosition() : t.position();
}

// Takes the same flag as ReadPosition: a track has to write in the space its start was read in, or
// the object would jump.
void WritePosition(Transform& t, bool local, Vec3 p) {
    if (local) {
        t.set_localPosition(p);
    } else {
        t.set_position(p);
    }
}

// Begin turns the mode and the value into a fixed from_ and to_, and Apply interpolates between
// them, so the mode plays no part once the tween runs. The one-coordinate constructor is the one
// that sets axis_, together with Mode::To.
class MoveTrack final : public TweenTrack {
public:
    enum class Mode { To, By, Add, From };
    MoveTrack(Mode mode, Vec3 value, bool local) : mode_(mode), value_(value), local_(local) {}
    // A move of one coordinate to `value`.
    MoveTrack(TweenAxis axis, float value, bool local) : mode_(Mode::To), local_(local), axis_(axis) {
        // The other coordinates of value_ have no effect while axis_ is set.
        Coordinate(value_, axis) = value;
    }

    // Runs when the delay is over, so the start is where the object is by then. TweenSystem
    // divides the returned length by the speed, if one is set: 10 units at 5 per second last 2
    // seconds.
    float Begin(GameObject& object) override {
        Transform& t = *object.transform();
        Vec3 current = ReadPosition(t, local_);
        from_ = current;
        switch (mode_) {
            case Mode::To:
                to_ = value_;
                if (axis_) {
                    // Starting from the current position keeps the other coordinates out of the
                    // distance: from (1, 2, 3), moving Y to 6 gives to_ = (1, 6, 3) and a length
                    // of 4.
                    to_ = current;
                    Coordinate(to_, *axis_) = Coordinate(value_, *axis_);
                }
                break;
            case Mode::By:
                // The rotation is read once, here, so an object that turns during the move still
                // travels in a straight line. Local moves use the local rotation, to match the
                // space `current` was read in.
                to_ = current + (local_ ? t.localRotation() : t.rotation()) * value_;
                break;
            case Mode::Add:
                to_ = current + value_;
                break;
            case Mode::From:
                // Nothing is written yet; the jump to value_ comes with the first Apply. The
                // position read above becomes the end.
                from_ = value_;
                to_ = current;
                break;
        }
        return (to_ - from_).Length();
    }

    // f is the eased fraction and may leave [0, 1]; the formula then runs past the ends: from 0 to
    // 10, f = 1.1 gives 11.
    void Apply(GameObject& object, float f) override {
        Transform& t = *object.transform();
        Vec3 p = from_ + (to_ - from_) * f;
        if (!axis_) {
            WritePosition(t, local_, p);
            return;
        }
        if (local_) {
            // Read afresh at each step, so what other code did to the other two coordinates since
            // the last one is kept.
            Vec3 local = t.localPosition();
            Coordinate(local, *axis_) = Coordinate(p, *axis_);
            t.set_localPosition(local);
            return;
        }
        // Only the change of this world coordinate goes down to the local position, so under an
        // unrotated parent the other coordinates are not even rewritten.
        Vec3 delta, current = t.position();
        // Measured from where the object is now, not from the last step, so a change made to this
        // coordinate in between is corrected: with p.y = 5 and the object at y = 3, delta.y is 2.
        Coordinate(delta, *axis_) = Coordinate(p, *axis_) - Coordinate(current, *axis_);
        Transform* parent = t.parent();
        // The world change has to be expressed in the parent's space before it is added to a local
        // position; without a parent the two spaces are the same.
        t.set_localPosition(t.localPosition() + (parent ? parent->InverseTransformVector(delta) : delta));
    }

private:
    Mode mode_;
    Vec3 value_;
    bool local_;
    // Empty when the whole position moves.
    std::optional<TweenAxis> axis_;
    Vec3 from_, to_;
};

// Follows straight segments by distance rather than by node count, so with linear easing the
// object keeps an even speed however unevenly the nodes are spaced.
class PathTrack final : public TweenTrack {
public:
    PathTrack(std::vector<Vec3> nodes, bool local) : nodes_(std::move(nodes)), local_(local) {}

    float Begin(GameObject& object) override {
        // The current position becomes point 0 and the nodes follow it. ends_ runs parallel to
        // points_: for (0,0,0), (3,0,0), (3,4,0) it holds 0, 3, 7, and the last entry is the whole
        // length.
        points_.clear();
        points_.push_back(ReadPosition(*object.transform(), local_));
        points_.insert(points_.end(), nodes_.begin(), nodes_.end());
        ends_.assign(1, 0.0f);
        for (size_t i = 1; i < points_.size(); ++i)
            ends_.push_back(ends_.back() + Vec3::Distance(points_[i - 1], points_[i]));
        return ends_.back();
    }

    void Apply(GameObject& object, float f) override {
        float total = ends_.back();
        // When all points coincide there is no length to divide by, so the last point is written
        // as it is. Begin puts in at least the current position, so back() is valid.
        if (points_.size() < 2 || total <= 0) {
            WritePosition(*object.transform(), local_, points_.back());
            return;
        }
        // Overshooting curves run on past the ends along the first or last segment.
        float s = f * total;
        // Segment i joins points i − 1 and i, hence the start at 1. With ends 0, 3, 7 and f = 0.5,
        // s is 3.5, which lies past 3, so segment 2 is taken and u = 0.5 / 4 = 0.125. The bound
        // keeps the last segment when s exceeds the total.
        size_t segment = 1;
        while (segment + 1 < points_.size() && s > ends_[segment]) ++segment;
        float length = ends_[segment] - ends_[segment - 1];
        // Two equal nodes in a row make a segment of length 0; taking u = 1 avoids the division
        // and lands on the later point.
        float u = length > 0 ? (s - ends_[segment - 1]) / length : 1;
        WritePosition(*object.transform(), local_, Vec3::Lerp(points_[segment - 1], points_[segment], u));
    }

private:
    std::vector<Vec3> nodes_;
    bool local_;
    std::vector<Vec3> points_;
    std::vector<float> ends_;  // distance along the path at each point
};

// The signed difference b − a in (−180, 180].
float DeltaAngle(float a, float b) {
    // fmod keeps the sign of b − a and leaves a value between −360 and 360, so one correction of a
    // full turn is enough. From 350 to 10: −340 becomes 20. From 190 to 10: −180 becomes 180.
    float d = std::fmod(b - a, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

// Interpolates the three Euler angles as plain numbers instead of blending rotations, which is
// what lets RotateBy make whole turns: 720 degrees about one axis really goes round twice.
class RotateTrack final : public TweenTrack {
public:
    RotateTrack(bool by, Vec3 degrees, bool local) : by_(by), value_(degrees), local_(local) {}

    float Begin(GameObject& object) override {
        Transform& t = *object.transform();
        from_ = local_ ? t.localEulerAngles() : t.eulerAngles();
        // to_ may lie outside 0 to 360 on purpose: turning from 350 to 10 gives 370, so the
        // interpolation crosses 360 instead of running back through 180.
        to_ = by_ ? from_ + value_
                  : from_ + Vec3{DeltaAngle(from_.x, value_.x), DeltaAngle(from_.y, value_.y),
                                 DeltaAngle(from_.z, value_.z)};
        // The three angle differences count as one vector for the speed: (30, 40, 0) measures 50,
        // so 50 degrees per second takes one second.
        return (to_ - from_).Length();
    }

    void Apply(GameObject& object, float f) override {
        Vec3 angles = from_ + (to_ - from_) * f;
        if (local_) {
            object.transform()->set_localEulerAngles(angles);
        } else {
            object.transform()->set_eulerAngles(angles);
        }
    }

private:
    bool by_;
    Vec3 value_;
    bool local_;
    Vec3 from_, to_;
};

// Works on the local scale whatever the options' isLocal says, as the flag is not passed in.
class ScaleTrack final : public TweenTrack {
public:
    ScaleTrack(bool by, Vec3 value) : by_(by), value_(value) {}

    float Begin(GameObject& object) override {
        from_ = object.transform()->localScale();
        // By multiplies per axis: (2, 1, 1) by the factor (3, 1, 1) ends at (6, 1, 1). The
        // distance is then 4, so a speed means scale units per second.
        to_ = by_ ? Vec3::Scale(from_, value_) : value_;
        return (to_ - from_).Length();
    }

    void Apply(GameObject& object, float f) override {
        object.transform()->set_localScale(from_ + (to_ - from_) * f);
    }

private:
    bool by_;
    Vec3 value_;
    Vec3 from_, to_;
};

// One tween drives several components. They are collected in Begin, so a component added while the
// tween runs is not tinted; each target keeps its own start and end colour, and all share one
// fraction.
class ColorTrack final : public TweenTrack {
public:
    ColorTrack(Color color, bool alphaOnly, bool includeChildren)
        : color_(color), alphaOnly_(alphaOnly), includeChildren_(includeChildren) {}

    float Begin(GameObject& object) override {
        targets_.clear();
        float distance = 0;
        for (ColorChannel& channel : ColorChannel::Collect(object, includeChildren_)) {
            Color from = channel.Get();
            Color to = color_;
            // For a fade, red, green and blue end where they started, and the alpha alone differs
            // between the two colours.
            if (alphaOnly_) {
                to = from;
                to.a = color_.a;
            }
            float dr = to.r - from.r, dg = to.g - from.g, db = to.b - from.b, da = to.a - from.a;
            // The largest distance sets the duration, so that all components arrive together: with
            // one alpha going 0 to 1 and another 0.5 to 1, a speed of 2 gives 0.5 seconds for
            // both.
            distance = std::max(distance, std::sqrt(dr * dr + dg * dg + db * db + da * da));
            targets_.push_back({std::move(channel), from, to});
        }
        // The tween is kept even so: it runs out its time, or ends at once when it goes by speed,
        // and its callbacks still fire.
        if (targets_.empty()) {
            Debug::LogWarning(Str("tween color of ", object.name(), ": no component with a colour",
                                  includeChildren_ ? " on it or its children" : ""));
        }
        return distance;
    }

    void Apply(GameObject&, float f) override {
        for (const Target& target : targets_) {
            Color c = Color::Lerp(target.from, target.to, f);
            // Overshooting curves would leave the colour range.
            c = {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
                 std::clamp(c.a, 0.0f, 1.0f)};
            target.channel.Set(c);
        }
    }

private:
    struct Target {
        ColorChannel channel;
        Color from, to;
    };
    Color color_;
    bool alphaOnly_;
    bool includeChildren_;
    std::vector<Target> targets_;
};

// Changes nothing on the object itself. Both ends are known beforehand, so Begin has only the
// distance to give, and Apply reports the value through onUpdate.
class ValueTrack final : public TweenTrack {
public:
    ValueTrack(float from, float to, TweenUpdateCallback update)
        : from_(from), to_(to), update_(std::move(update)) {}

    float Begin(GameObject&) override { return std::fabs(to_ - from_); }
    void Apply(GameObject& object, float f) override {
        // The object is passed along as the receiver of a method named without a target. The value
        // is not clamped: from 0 to 100, an overshooting f = 1.1 reports 110.
        TweenSystem::FireUpdate(update_, &object, from_ + (to_ - from_) * f);
    }

private:
    float from_, to_;
    TweenUpdateCallback update_;
};

// Null when no engine is current; the callers below then drop the new tween or return 0.
TweenSystem* System() {
    Engine* engine = Engine::TryCurrent();
    return engine ? &engine->Service<TweenSystem>() : nullptr;
}

// The way into the system for all the tween calls. The track is already built when the object is
// checked; if the tween is refused, the unique_ptr frees it. `call` serves the warning text alone.
void Start(GameObject* object, TweenKind kind, std::unique_ptr<TweenTrack> track, const TweenOptions& options,
           const char* call) {
    if (!object || object->IsDestroyed()) {
        Debug::LogWarning(Str("Tween::", call, ": no object to tween"));
        return;
    }
    if (TweenSystem* system = System()) system->Add(*object, kind, std::move(track), options);
}

// Leaves name and kind unset, which matches all of them; callers narrow the filter afterwards.
// `object` must not be null: a filter without an object matches tweens of every object, which is
// why the calls below test it first.
TweenSystem::Filter Of(GameObject* object, bool includeChildren) {
    TweenSystem::Filter filter;
    filter.object = object;
    filter.includeChildren = includeChildren;
    return filter;
}

}  // namespace

void Tween::MoveTo(GameObject* object, Vec3 position, const TweenOptions& options) {
    Start(object, TweenKind::Move,
          std::make_unique<MoveTrack>(MoveTrack::Mode::To, position, options.isLocal), options, "MoveTo");
}

void Tween::MoveTo(GameObject* object, TweenAxis axis, float value, const TweenOptions& options) {
    Start(object, TweenKind::Move, std::make_unique<MoveTrack>(axis, value, options.isLocal), options,
          "MoveTo");
}

void Tween::MoveAlongPath(GameObject* object, const TweenOptions& options) {
    // A copy, because the reversal below must not change the caller's options or the TweenPath in
    // the scene. A path name takes precedence over points given directly.
    std::vector<Vec3> nodes = options.pathNodes;
    if (!options.pathName.empty()) {
        TweenPath* path = TweenPath::Find(options.pathName);
        if (!path) {
            Debug::LogError(Str("Tween::MoveAlongPath: no path named '", options.pathName, "' in the scene"));
            return;
        }
        nodes = path->nodes;
    }
    if (nodes.empty()) {
        // A null object can get this far, as Start is what rejects it, so its name is read
        // conditionally.
        Debug::LogError(Str("Tween::MoveAlongPath", object ? " of " + object->name() : std::string(),
                            ": the path has no points"));
        return;
    }
    // Turned round before PathTrack puts the current position in front, so the object still sets
    // off from where it is and heads for the last node first.
    if (options.pathReversed) std::reverse(nodes.begin(), nodes.end());
    Start(object, TweenKind::Move, std::make_unique<PathTrack>(std::move(nodes), options.isLocal), options,
          "MoveAlongPath");
}

void Tween::MoveBy(GameObject* object, Vec3 offset, const TweenOptions& options) {
    Start(object, TweenKind::Move, std::make_unique<MoveTrack>(MoveTrack::Mode::By, offset, options.isLocal),
          options, "MoveBy");
}

// The end is worked out once, when the tween begins, so a looping MoveAdd repeats the same stretch
// and does not drift further with each lap.
void Tween::MoveAdd(GameObject* object, Vec3 offset, const TweenOptions& options) {
    Start(object, TweenKind::Move, std::make_unique<MoveTrack>(MoveTrack::Mode::Add, offset, options.isLocal),
          options, "MoveAdd");
}

void Tween::MoveFrom(GameObject* object, Vec3 position, const TweenOptions& options) {
    Start(object, TweenKind::Move,
          std::make_unique<MoveTrack>(MoveTrack::Mode::From, position, options.isLocal), options, "MoveFrom");
}

void Tween::RotateTo(GameObject* object, Vec3 degrees, const TweenOptions& options) {
    Start(object, TweenKind::Rotate, std::make_unique<RotateTrack>(false, degrees, options.isLocal), options,
          "RotateTo");
}

void Tween::RotateBy(GameObject* object, Vec3 degrees, const TweenOptions& options) {
    Start(object, TweenKind::Rotate, std::make_unique<RotateTrack>(true, degrees, options.isLocal), options,
          "RotateBy");
}

void Tween::ScaleTo(GameObject* object, Vec3 scale, const TweenOptions& options) {
    Start(object, TweenKind::Scale, std::make_unique<ScaleTrack>(false, scale), options, "ScaleTo");
}

void Tween::ScaleBy(GameObject* object, Vec3 factor, const TweenOptions& options) {
    Start(object, TweenKind::Scale, std::make_unique<ScaleTrack>(true, factor), options, "ScaleBy");
}

void Tween::ColorTo(GameObject* object, Color color, const TweenOptions& options) {
    Start(object, TweenKind::Color, std::make_unique<ColorTrack>(color, false, options.includeChildren),
          options, "ColorTo");
}

// The white is a filler: with alphaOnly set, ColorTrack reads nothing but the alpha of this
// colour.
void Tween::FadeTo(GameObject* object, float alpha, const TweenOptions& options) {
    Start(object, TweenKind::Color,
          std::make_unique<ColorTrack>(Color{1, 1, 1, alpha}, true, options.includeChildren), options,
          "FadeTo");
}

// onUpdate goes into the track, not into the system's entry, so the other kinds of tween do not
// fire it.
void Tween::ValueTo(GameObject* owner, float from, float to, const TweenOptions& options) {
    Start(owner, TweenKind::Value, std::make_unique<ValueTrack>(from, to, options.onUpdate), options,
          "ValueTo");
}

int Tween::Stop(GameObject* object, bool includeChildren) {
    TweenSystem* system = System();
    return system && object ? system->Stop(Of(object, includeChildren)) : 0;
}

int Tween::Stop(GameObject* object, std::string_view name, bool includeChildren) {
    TweenSystem* system = System();
    if (!system || !object) return 0;
    TweenSystem::Filter filter = Of(object, includeChildren);
    filter.name = std::string(name);
    return system->Stop(filter);
}

// Needed for string literals: without this overload a const char* would convert to bool in
// preference to string_view, and Stop(object, "name") would stop all of the object's tweens. Null
// is turned into an empty name, as a string_view must not be built from a null pointer.
int Tween::Stop(GameObject* object, const char* name, bool includeChildren) {
    return Stop(object, std::string_view(name ? name : ""), includeChildren);
}

int Tween::Stop(GameObject* object, TweenKind kind, bool includeChildren) {
    TweenSystem* system = System();
    if (!system || !object) return 0;
    TweenSystem::Filter filter = Of(object, includeChildren);
    filter.kind = kind;
    return system->Stop(filter);
}

int Tween::StopByName(std::string_view name) {
    TweenSystem* system = System();
    if (!system) return 0;
    // With no object in the filter, the name alone decides.
    TweenSystem::Filter filter;
    filter.name = std::string(name);
    return system->Stop(filter);
}

int Tween::Pause(GameObject* object, bool includeChildren) {
    TweenSystem* system = System();
    return system && object ? system->SetPaused(Of(object, includeChildren), true) : 0;
}

int Tween::Resume(GameObject* object, bool includeChildren) {
    TweenSystem* system = System();
    return system && object ? system->SetPaused(Of(object, includeChildren), false) : 0;
}

int Tween::Complete(GameObject* object, bool includeChildren) {
    TweenSystem* system = System();
    return system && object ? system->Complete(Of(object, includeChildren)) : 0;
}

int Tween::Count(GameObject* object, bool includeChildren) {
    TweenSystem* system = System();
    return system && object ? system->Count(Of(object, includeChildren)) : 0;
}

void RegisterTweenModule() {
    RegisterEaseEnums();
    TypeRegistry::Register<TweenPath>("TweenPath");
    // The lambda captures nothing; it sets up whichever engine it is handed.
    Engine::RegisterModule("tween", [](Engine& engine) { TweenSystem::Install(engine); });
}

}  // namespace engine
