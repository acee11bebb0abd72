// The animator's frame: stepping each layer's state, firing crossed events, taking transitions,
// and writing the sampled clips to the object.
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/assets/Sprite.h"
#include "engine/core/Core.h"
#include "engine/reflect/Messages.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

// A frame that crosses more passes of a looping clip than this (a stall, a huge speed) fires the
// events of the latest passes only, rather than thousands of calls in one frame.
constexpr long long kMaxPassesPerFrame = 1000;

// Single bits, combined in a binding's `warned`, so each kind of problem is logged once per
// binding and not once per frame. Rebind drops the bindings and the bits with them, so a warning
// can come again after it.
enum WarnedBits { kMissingTarget = 1, kMissingSprite = 2, kMissingColor = 4 };

// Bools and triggers are both on/off switches and may be set either way.
bool Fits(AnimatorParameterType have, AnimatorParameterType want) {
    auto isSwitch = [](AnimatorParameterType t) {
        return t == AnimatorParameterType::Bool || t == AnimatorParameterType::Trigger;
    };
    // Int and Float do not stand in for each other: SetFloat on an Int parameter is refused.
    return have == want || (isSwitch(have) && isSwitch(want));
}

// The state time at which a clip is sampled.
float SampleTime(const AnimationClip& clip, bool looping, double time) {
    const double length = clip.length();
    // A clip without length has a single moment to sample, and std::fmod by 0 would give NaN.
    if (length <= 0) return 0;
    // For a length of 0.5 and a time of 1.3, looping gives 0.3 and not looping gives 0.5. A
    // looping time of exactly 1.0 gives 0, the start of the next pass. The state time is a double,
    // narrowed only after it has been wrapped or capped.
    return static_cast<float>(looping ? std::fmod(time, length) : std::min(time, length));
}

// The key in force at `time`: the last one at or before it (the first before any).
template <typename T>
const T& HeldValue(const std::vector<Keyframe<T>>& keys, float time) {
    // Needs at least one key, which ApplyTrack checks. With keys at 0 and 0.25 and a time of 0.25,
    // upper_bound goes past both, and the key before it, the one at 0.25, is in force.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const Keyframe<T>& key) { return t < key.time; });
    return after == keys.begin() ? keys.front().value : std::prev(after)->value;
}

// Also needs at least one sorted key. Between keys at 0 and 0.5, a time of 0.125 gives a factor of
// 0.25. Where two keys share a time the value jumps: up to that time it runs towards the first,
// from it on it leaves the second.
template <typename T>
T Interpolated(const std::vector<Keyframe<T>>& keys, float time) {
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const Keyframe<T>& key) { return t < key.time; });
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const Keyframe<T>& a = *std::prev(after);
    const Keyframe<T>& b = *after;
    const float span = b.time - a.time;
    return T::Lerp(a.value, b.value, span > 0 ? (time - a.time) / span : 1.0f);
}

// Whether an exit time is reached between normalised times `from` and `to` (from included when
// the state has just started). In a looping state the exit point comes round once per pass.
bool ExitReached(double exit, bool looping, double from, double to, bool inclusive) {
    if (to < exit) return false;
    // Past the exit point this stays true on later frames, so a transition whose conditions are
    // met only afterwards can still be taken.
    if (!looping) return true;
    // Finds the first exit point at or after `from`, never earlier than `exit` itself. For exit
    // 0.75 and from 1.6, std::ceil(0.85) is 1 and the point is 1.75, which a step to 1.8 reaches.
    // If `from` is exactly 1.75 and not inclusive, the last frame already saw that point, so 2.75
    // is next.
    double point = exit + std::max(0.0, std::ceil(from - exit));
    if (!inclusive && point <= from) point += 1;
    return point <= to;
}

Arg ArgumentFor(ArgKind kind, const AnimationEvent& event) {
    switch (kind) {
        case ArgKind::None:
            return {};
        case ArgKind::String:
            return event.stringParameter;
        case ArgKind::Int:
            return event.intParameter;
        case ArgKind::Float:
            return event.floatParameter;
        case ArgKind::Bool:
            return event.intParameter != 0;
        case ArgKind::Object:
            return event.objectReferenceParameter;
    }
    return {};
}

// The first component of `target` whose registered type has a field `name` of `kind`.
bool FindField(const GameObject& target, std::string_view name, FieldKind kind, Ref<Component>* owner,
               const FieldInfo** field, void** object) {
    for (const auto& component : target.components()) {
        if (component->IsDestroyed()) continue;
        const TypeInfo* type = TypeRegistry::TypeOf(*component);
        // Components without type information, or without a way to get at their typed object,
        // cannot be searched.
        if (!type || !type->fromObject) continue;
        bool found = false;
        // The callback has no way to end the walk, so `found` makes it ignore everything after the
        // first match. Name and kind must both match; a field of the right name but another kind
        // is passed over.
        type->ForEachField(type->fromObject(component.get()),
                           [&](const FieldInfo& candidate, void* declared) {
                               if (found || candidate.name != name || candidate.kind != kind) return;
                               *field = &candidate;
                               *object = declared;
                               found = true;
                           });
        if (found) {
            *owner = component.get();
            return true;
        }
    }
    return false;
}

}  // namespace

// Accepts the state's own name as well as its full path, by comparing hashes.
bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = AnimatorStringToHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

// Copies the settings and shares the controller, but not the playback: the setter ends in Rebind,
// so the copy starts in the default states with default parameter values.
Animator::Animator(const Animator& other)
    : Behaviour(other), speed_(other.speed_), keepStateOnDisable_(other.keepStateOnDisable_) {
    set_runtimeAnimatorController(other.controller_);
}

// Rebind reads controller_, so the assignment comes first. Setting the controller that is already
// in use also restarts everything.
void Animator::set_runtimeAnimatorController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    Rebind();
}

void Animator::Rebind() {
    WakeNextFrame();
    // Tells a frame that is still running, through Interrupted, that its layers are gone. It is
    // raised even when there is no controller, since the layers are cleared in that case too.
    ++bindings_;
    layers_.clear();
    values_.clear();
    // Bindings are keyed by the address of a clip's track, which means nothing once the controller
    // changes.
    tracks_.clear();
    if (!controller_) return;
    // layers_ and values_ run parallel to the controller's layers and parameters. One index serves
    // both sides throughout this class, so entries must be added in the same order and without
    // gaps.
    for (const auto& layer : controller_->layers()) {
        LayerState state;
        state.state = layer.defaultState;
        layers_.push_back(state);
    }
    for (const auto& parameter : controller_->parameters()) {
        ParameterValue value;
        value.b = parameter.defaultBool;
        value.i = parameter.defaultInt;
        value.f = parameter.defaultFloat;
        values_.push_back(value);
    }
}

std::string Animator::Describe() const {
    return Str("Animator on ", gameObject() ? gameObject()->name() : std::string("(detached)"));
}

void Animator::OnDisable() {
    // Resets states, parameters and bindings, so that the object starts afresh when it is enabled
    // again.
    if (!keepStateOnDisable_) Rebind();
}

// ---- playing ----

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    PlayState(StringToHash(stateName), layer, normalizedTime, Str("\"", stateName, "\""));
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    PlayState(stateNameHash, layer, normalizedTime, Str("with hash ", stateNameHash));
}

// Common end of both Play forms. A negative `layer` means the first layer that has the state. All
// failures are logged, with `label` naming the state as the caller gave it, and leave playback as
// it was.
void Animator::PlayState(int hash, int layer, float normalizedTime, std::string_view label) {
    WakeNextFrame();
    if (!controller_) {
        Debug::LogWarning(Str(Describe(), ": cannot play the state ", label, " without a controller"));
        return;
    }
    const auto& layers = controller_->layers();
    if (layer >= static_cast<int>(layers.size())) {
        Debug::LogWarning(Str(Describe(), ": no layer ", layer, " to play the state ", label, " on"));
        return;
    }
    int state = -1;
    size_t index = 0;
    if (layer >= 0) {
        index = static_cast<size_t>(layer);
        state = layers[index].FindState(hash);
    } else {
        // The loop raises the index once more after a hit, before its condition ends it: a state
        // found in layer 1 leaves the index at 2, so it is taken back by one.
        for (; index < layers.size() && state < 0; ++index) state = layers[index].FindState(hash);
        if (state >= 0) --index;
    }
    if (state < 0) {
        Debug::LogWarning(
            Str(Describe(), ": no state ", label, layer >= 0 ? Str(" in layer ", layer) : std::string()));
        return;
    }
    // Negative infinity means "no particular time": a state that is already playing carries on
    // undisturbed, any other starts at 0.
    if (std::isinf(normalizedTime) && normalizedTime < 0) {
        if (layers_[index].state != state) EnterState(index, state, 0);
        return;
    }
    // NaN and negative values count as the start. The rest is in lengths of the state: 1.5 on a
    // state of 2 s gives a time of 3 s.
    const float passes = std::isnan(normalizedTime) ? 0.0f : std::max(0.0f, normalizedTime);
    EnterState(index, state,
               static_cast<double>(passes) * layers[index].states[static_cast<size_t>(state)].length());
}

// Sets a layer to a state without running events or writing to the object; StepLayer and Apply do
// that. `fresh` tells the next step to stay at this time and to include events lying exactly on
// it.
void Animator::EnterState(size_t layer, int state, double time) {
    LayerState& entry = layers_[layer];
    entry.state = state;
    entry.time = time;
    entry.fresh = true;
    // Counts entries and not state numbers, so an event handler that plays the same state again is
    // noticed too.
    ++entry.entries;
    // A new state writes its first sprite and colour even if they look unchanged.
    for (auto& [track, binding] : tracks_) binding.spriteWritten = binding.colorWritten = false;
}

// ---- the frame ----

bool Animator::Interrupted(unsigned binding) const {
    // Asked after each point where event handlers may have run. They can swap the controller,
    // destroy the animator or disable it, and the layer references held by the caller may then be
    // dead.
    return bindings_ != binding || IsDestroyed() || !isActiveAndEnabled();
}

void Animator::Update() {
    if (!controller_) return;
    const unsigned binding = bindings_;
    // A negative speed counts as 0: playback stops and never runs backwards.
    const double delta = static_cast<double>(Time::deltaTime()) * std::max(0.0f, speed_);
    // All layers are stepped before anything is written, so Apply sees the states after this
    // frame's transitions. An interruption ends the frame without writing.
    for (size_t layer = 0; layer < layers_.size(); ++layer) {
        if (!StepLayer(layer, delta) || Interrupted(binding)) return;
    }
    Apply();
    // A resting animator asks for no further frame. Play, Rebind and the parameter setters ask for
    // one when something changes.
    if (!AtRest()) WakeNextFrame();
}

void Animator::WakeNextFrame() {
    if (Engine* engine = Engine::TryCurrent()) engine->WakeNextFrame();
}

// True only when no layer could change by the passing of time alone. One layer that is still
// moving keeps the whole animator awake.
bool Animator::AtRest() const {
    if (!controller_) return true;
    for (size_t index = 0; index < layers_.size(); ++index) {
        const LayerState& layer = layers_[index];
        if (layer.state < 0) continue;
        // Entered but not yet stepped: the events at its start have still to fire.
        if (layer.fresh) return false;
        const AnimatorLayer& definition = controller_->layers()[index];
        const AnimatorState& state = definition.states[static_cast<size_t>(layer.state)];
        if (speed_ <= 0 || state.speed <= 0) continue;  // time stands still
        if (state.looping()) return false;
        const double normalized = layer.time / state.length();
        if (normalized < 1) return false;  // still playing (its events still to come)
        // Past its end a state only leaves by a transition: one waiting for a later exit time
        // needs the frames until then; one waiting for parameters is woken by their setters.
        for (const auto& transition : definition.transitions) {
            if (transition.from != layer.state && transition.from != AnimatorTransition::kAnyState) continue;
            // With the state at 1.2 lengths and an exit time of 1.5, the frames must go on until
            // 1.5 is reached.
            if (transition.exitTime && *transition.exitTime > normalized) return false;
        }
    }
    return true;
}

// Advances one layer by `delta`, fires the events it crossed, then takes at most one transition.
// False means the frame must stop at once. True also covers the case where a handler played
// another state; that state is then sampled this frame and stepped in the next.
bool Animator::StepLayer(size_t index, double delta) {
    // Events may replace the controller; this copy keeps the states read here alive meanwhile.
    const std::shared_ptr<AnimatorController> controller = controller_;
    const unsigned binding = bindings_;
    LayerState& layer = layers_[index];
    if (layer.state < 0) return true;
    const AnimatorLayer& definition = controller->layers()[index];
    const AnimatorState& state = definition.states[static_cast<size_t>(layer.state)];
    const unsigned entries = layer.entries;
    // For a state just entered, an event exactly at its start has not fired yet. Otherwise `from`
    // was the end of the last step and its events are done; including them would fire them twice.
    const bool inclusive = layer.fresh;
    const double from = layer.time;
    if (!layer.fresh) layer.time += delta * state.speed;
    layer.fresh = false;
    const double to = layer.time;

    if (!FireEvents(index, state, from, to, inclusive) || Interrupted(binding)) return false;
    // Looked up again, after the interruption test: a handler that rebinds the animator clears
    // layers_, and the reference `layer` would then dangle.
    if (layers_[index].entries != entries) return true;  // an event played another state

    const int next = ChooseTransition(index, from, to, inclusive);
    if (next < 0) return true;
    // The new state starts at 0; time left over from the old one is not carried across. Its events
    // at 0 fire right here, so `fresh` is cleared, or the next frame would fire them again.
    EnterState(index, next, 0);
    layers_[index].fresh = false;
    return FireEvents(index, definition.states[static_cast<size_t>(next)], 0, 0, true) &&
           !Interrupted(binding);
}

// Fires what lies between `from` and `to`, in time order. Returns false only when a handler
// interrupted the animator.
bool Animator::FireEvents(size_t index, const AnimatorState& state, double from, double to, bool inclusive) {
    if (!state.clip || state.clip->events().empty()) return true;
    // Held by the copy while the events run: a handler may drop the animator's controller.
    const std::shared_ptr<AnimationClip> clip = state.clip;
    const double length = clip->length();
    // Copies, gathered before the first call: a handler may call AddEvent on this very clip, which
    // can move the clip's own list in memory.
    std::vector<AnimationEvent> due;
    if (state.looping() && length > 0) {
        // Measured in passes, where an event at the end of pass p sits at exactly p + 1, the same
        // point as an event at 0 of the next pass (which comes after it).
        const double start = from / length, end = to / length;
        // The lower bound is open and the upper one closed, so consecutive steps neither miss an
        // event on their border nor fire it twice.
        auto crossed = [&](double at) { return (inclusive ? at >= start : at > start) && at <= end; };
        const long long last = static_cast<long long>(std::floor(end));
        // Goes one pass further back because an event at the clip's end belongs to the pass
        // before: with an inclusive start of exactly 3.0, pass 2 holds an end event at 3.0. The
        // other two bounds keep passes from going below 0 and from exceeding the cap.
        const long long first =
            std::max({0LL, static_cast<long long>(std::floor(start)) - 1, last - kMaxPassesPerFrame});
        for (long long pass = first; pass <= last; ++pass) {
            for (const auto& event : clip->events()) {
                if (crossed(static_cast<double>(pass) + event.time / length)) due.push_back(event);
            }
        }
    } else {
        for (const auto& event : clip->events()) {
            // The time keeps growing after the end, so an event at the end is crossed once and
            // then lies behind `from`.
            if ((inclusive ? event.time >= from : event.time > from) && event.time <= to)
                due.push_back(event);
        }
    }
    if (due.empty()) return true;

    const unsigned binding = bindings_;
    const unsigned entries = layers_[index].entries;
    for (const auto& event : due) {
        Deliver(event, *clip);
        if (Interrupted(binding)) return false;
        // A handler moved this layer to another state, so the remaining events of the old one are
        // dropped. The animator itself is still good to go on.
        if (layers_[index].entries != entries) return true;
    }
    return true;
}

// Calls the event's method on each component of the animator's own object that has it; descendants
// are not asked.
void Animator::Deliver(const AnimationEvent& event, const AnimationClip& clip) {
    GameObject* object = gameObject();
    if (!object) return;
    // Like SendMessage, but each receiver gets the parameter its method takes.
    std::vector<Ref<Component>> receivers;
    // References are collected first because a handler may add or destroy components while the
    // calls run. Those that are gone by their turn are skipped below.
    for (const auto& component : object->components()) receivers.emplace_back(component.get());
    int heard = 0;
    for (const auto& receiver : receivers) {
        Component* component = receiver.get();
        if (!component) continue;
        const TypeInfo* type = TypeRegistry::TypeOf(*component);
        if (!type || !type->fromObject) continue;
        const MethodInfo* method = type->FindMethod(event.functionName, nullptr);
        if (!method) continue;
        ++heard;
        CallMethod(component, event.functionName, ArgumentFor(method->argKind, event));
    }
    // Warns once per method name for the life of this animator; Rebind does not clear the list.
    if (heard == 0 &&
        std::find(unheardEvents_.begin(), unheardEvents_.end(), event.functionName) == unheardEvents_.end()) {
        unheardEvents_.push_back(event.functionName);
        Debug::LogWarning(Str(Describe(), ": animation event \"", event.functionName, "\" of clip \"",
                              clip.path(),
                              "\" has no receiver (no component of the object has that method)"));
    }
}

// Returns the state to go to, or -1 to stay. The first transition that fits wins, so the order of
// the controller's list is the priority.
int Animator::ChooseTransition(size_t index, double from, double to, bool inclusive) {
    const AnimatorLayer& definition = controller_->layers()[index];
    const int current = layers_[index].state;
    const AnimatorState& state = definition.states[static_cast<size_t>(current)];
    const double length = state.length();
    // Two walks over the same list: transitions from any state come before those of the current
    // one, wherever they stand in the list.
    for (bool anyState : {true, false}) {
        for (const auto& transition : definition.transitions) {
            if (anyState != (transition.from == AnimatorTransition::kAnyState)) continue;
            if (!anyState && transition.from != current) continue;
            // Without this, an any-state transition whose conditions keep holding would restart
            // its own target on each frame.
            if (anyState && transition.to == current && !transition.canTransitionToSelf) continue;
            // Exit times are measured in lengths of the state, so the step is converted. A
            // transition without one depends on its conditions alone.
            if (transition.exitTime &&
                !ExitReached(*transition.exitTime, state.looping(), from / length, to / length, inclusive)) {
                continue;
            }
            if (!ConditionsHold(transition)) continue;
            // Triggers are spent only by the transition taken, and only those it names. Layers are
            // stepped in order, so a later layer in the same frame already sees the trigger off.
            // Bools keep their value.
            for (const auto& condition : transition.conditions) {
                const auto& parameter = controller_->parameters()[static_cast<size_t>(condition.parameter)];
                if (parameter.type == AnimatorParameterType::Trigger)
                    values_[static_cast<size_t>(condition.parameter)].b = false;
            }
            return transition.to;
        }
    }
    return -1;
}

// All conditions must hold. An empty list holds, which lets a transition go by its exit time
// alone.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const auto& condition : transition.conditions) {
        const size_t index = static_cast<size_t>(condition.parameter);
        const ParameterValue& value = values_[index];
        // Both number types are compared as double, which holds each of their values exactly. If
        // and IfNot ignore this and look at the switch.
        const double number = controller_->parameters()[index].type == AnimatorParameterType::Int
                                  ? static_cast<double>(value.i)
                                  : static_cast<double>(value.f);
        bool holds = false;
        switch (condition.mode) {
            case AnimatorConditionMode::If:
                holds = value.b;
                break;
            case AnimatorConditionMode::IfNot:
                holds = !value.b;
                break;
            case AnimatorConditionMode::Equals:
                holds = number == condition.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                holds = number != condition.threshold;
                break;
            case AnimatorConditionMode::Greater:
                holds = number > condition.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = number < condition.threshold;
                break;
            case AnimatorConditionMode::GreaterOrEqual:
                holds = number >= condition.threshold;
                break;
            case AnimatorConditionMode::LessOrEqual:
                holds = number <= condition.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// ---- writing the sampled clips ----

void Animator::Apply() {
    // Layers are written in order, so where two of them animate the same property, the later one
    // wins.
    for (size_t index = 0; index < layers_.size(); ++index) {
        const LayerState& layer = layers_[index];
        if (layer.state < 0) continue;
        const AnimatorState& state = controller_->layers()[index].states[static_cast<size_t>(layer.state)];
        // A state without a clip writes nothing; the object keeps the values it last had.
        if (!state.clip) continue;
        const float time = SampleTime(*state.clip, state.looping(), layer.time);
        for (const auto& track : state.clip->tracks()) ApplyTrack(track, time);
    }
}

// Remembers, per track, which object it drives, so the path is not searched for on each frame.
Animator::TrackBinding& Animator::BindingFor(const ClipTrack& track) {
    TrackBinding& binding = tracks_[&track];
    // While there is no target the search is repeated each time, so a child added later is picked
    // up. Only the warning is limited to once.
    if (!binding.target) {
        if (track.path.empty()) {
            binding.target = gameObject();
        } else if (Transform* child = transform()->Find(track.path)) {
            binding.target = child->gameObject();
        } else if (!(binding.warned & kMissingTarget)) {
            binding.warned |= kMissingTarget;
            Debug::LogWarning(
                Str(Describe(), ": a clip animates \"", track.path, "\", which is not under the object"));
        }
    }
    return binding;
}

void Animator::ApplyTrack(const ClipTrack& track, float time) {
    TrackBinding& binding = BindingFor(track);
    GameObject* target = binding.target.get();
    if (!target) return;
    Transform* transform = target->transform();
    // The test for empty does two jobs: Interpolated needs a key, and a property the track has no
    // keys for must stay as other code set it.
    if (!track.position.empty()) transform->set_localPosition(Interpolated(track.position, time));
    if (!track.rotation.empty()) transform->set_localEulerAngles(Interpolated(track.rotation, time));
    if (!track.scale.empty()) transform->set_localScale(Interpolated(track.scale, time));

    // Written through the field's reader, so a setter behind the field keeps its object in step.
    auto write = [this](const FieldSlot& slot, const char* field, const JsonValue& value) {
        ReadContext context;
        context.file = Describe();
        context.pointer = std::string("/") + field;
        slot.field->read(slot.object, value, context);
    };
    if (!track.sprite.empty()) {
        // The field is searched for only while the slot has no owner. When a new one is found,
        // spriteWritten is cleared so that it gets the current sprite even if that has not
        // changed.
        FieldSlot& slot = binding.sprite;
        if (!slot.owner &&
            FindField(*target, "sprite", FieldKind::Asset, &slot.owner, &slot.field, &slot.object)) {
            binding.spriteWritten = false;
        }
        const std::shared_ptr<Sprite>& sprite = HeldValue(track.sprite, time);
        if (!slot.owner) {
            if (!(binding.warned & kMissingSprite)) {
                binding.warned |= kMissingSprite;
                Debug::LogWarning(Str(Describe(), ": a clip sets sprites, but no component of ",
                                      target->name(), " has a \"sprite\" field"));
            }
        } else if (!binding.spriteWritten || binding.lastSprite != sprite.get()) {
            // Typed when the field allows it: a frame of animation allocates nothing then.
            if (!slot.field->Set(slot.object, sprite))
                write(slot, "sprite", sprite ? JsonValue(AssetToString(sprite.get())) : JsonValue(nullptr));
            // Remembered so that frames showing the same sprite write nothing. A sprite set by
            // other code therefore stays until the clip's sprite changes or a state is entered.
            binding.lastSprite = sprite.get();
            binding.spriteWritten = true;
        }
    }
    // Follows the same steps as the sprite, but with an interpolated value, so during a fade it is
    // written on each frame in which the colour differs from the last one.
    if (!track.color.empty()) {
        FieldSlot& slot = binding.color;
        if (!slot.owner &&
            FindField(*target, "color", FieldKind::Color, &slot.owner, &slot.field, &slot.object)) {
            binding.colorWritten = false;
        }
        const Color color = Interpolated(track.color, time);
        if (!slot.owner) {
            if (!(binding.warned & kMissingColor)) {
                binding.warned |= kMissingColor;
                Debug::LogWarning(Str(Describe(), ": a clip sets colours, but no component of ",
                                      target->name(), " has a \"color\" field"));
            }
        } else if (!binding.colorWritten || !(binding.lastColor == color)) {
            if (!slot.field->Set(slot.object, color)) {
                write(slot, "color",
                      JsonValue::Array{static_cast<double>(color.r), static_cast<double>(color.g),
                                       static_cast<double>(color.b), static_cast<double>(color.a)});
            }
            binding.lastColor = color;
            binding.colorWritten = true;
        }
    }
}

// ---- parameters ----

Animator::ParameterValue* Animator::Value(int id, std::string_view name, AnimatorParameterType type,
                                          const char* caller) {
    // A parameter set now takes effect in the next Update: that frame must come.
    WakeNextFrame();
    // std::as_const picks the const overload; without it this would call itself. Casting const
    // away is fine because the value belongs to this object, which is not const here.
    return const_cast<ParameterValue*>(std::as_const(*this).Value(id, name, type, caller));
}

// Shared lookup of the setters and getters. `id` is the hash of the name and does the finding;
// `name` serves only the messages and is empty when the caller gave a hash. Null, after a warning,
// means no such parameter or the wrong type.
const Animator::ParameterValue* Animator::Value(int id, std::string_view name, AnimatorParameterType type,
                                                const char* caller) const {
    auto label = [&] { return name.empty() ? Str("with hash ", id) : Str("\"", name, "\""); };
    const int index = controller_ ? controller_->FindParameter(id) : -1;
    if (index < 0) {
        Debug::LogWarning(Str(Describe(), ": ", caller, ": no parameter ", label()));
        return nullptr;
    }
    const AnimatorParameterType have = controller_->parameters()[static_cast<size_t>(index)].type;
    if (!Fits(have, type)) {
        Debug::LogWarning(Str(Describe(), ": ", caller, ": the parameter ", label(), " is ",
                              AnimatorParameterTypeName(have), ", not ", AnimatorParameterTypeName(type)));
        return nullptr;
    }
    // Points into values_, so it holds only until the next Rebind.
    return &values_[static_cast<size_t>(index)];
}

// The setters write nothing when Value returns null, so a wrong name or type costs a warning and
// leaves the parameters alone.
void Animator::SetBool(std::string_view name, bool value) {
    if (auto* v = Value(StringToHash(name), name, AnimatorParameterType::Bool, "SetBool")) v->b = value;
}
void Animator::SetBool(int id, bool value) {
    if (auto* v = Value(id, {}, AnimatorParameterType::Bool, "SetBool")) v->b = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (auto* v = Value(StringToHash(name), name, AnimatorParameterType::Int, "SetInteger")) v->i = value;
}
void Animator::SetInteger(int id, int value) {
    if (auto* v = Value(id, {}, AnimatorParameterType::Int, "SetInteger")) v->i = value;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (auto* v = Value(StringToHash(name), name, AnimatorParameterType::Float, "SetFloat")) v->f = value;
}
void Animator::SetFloat(int id, float value) {
    if (auto* v = Value(id, {}, AnimatorParameterType::Float, "SetFloat")) v->f = value;
}
// The trigger stays on until a transition that names it is taken or ResetTrigger turns it off,
// however many frames that takes.
void Animator::SetTrigger(std::string_view name) {
    if (auto* v = Value(StringToHash(name), name, AnimatorParameterType::Trigger, "SetTrigger")) v->b = true;
}
void Animator::SetTrigger(int id) {
    if (auto* v = Value(id, {}, AnimatorParameterType::Trigger, "SetTrigger")) v->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (auto* v = Value(StringToHash(name), name, AnimatorParameterType::Trigger, "ResetTrigger"))
        v->b = false;
}
void Animator::ResetTrigger(int id) {
    if (auto* v = Value(id, {}, AnimatorParameterType::Trigger, "ResetTrigger")) v->b = false;
}
// On a trigger this tells whether it is still waiting to be used. A failed lookup gives false, and
// the number getters give 0.
bool Animator::GetBool(std::string_view name) const {
    const auto* v = Value(StringToHash(name), name, AnimatorParameterType::Bool, "GetBool");
    return v && v->b;
}
bool Animator::GetBool(int id) const {
    const auto* v = Value(id, {}, AnimatorParameterType::Bool, "GetBool");
    return v && v->b;
}
int Animator::GetInteger(std::string_view name) const {
    const auto* v = Value(StringToHash(name), name, AnimatorParameterType::Int, "GetInteger");
    return v ? v->i : 0;
}
int Animator::GetInteger(int id) const {
    const auto* v = Value(id, {}, AnimatorParameterType::Int, "GetInteger");
    return v ? v->i : 0;
}
float Animator::GetFloat(std::string_view name) const {
    const auto* v = Value(StringToHash(name), name, AnimatorParameterType::Float, "GetFloat");
    return v ? v->f : 0.0f;
}
float Animator::GetFloat(int id) const {
    const auto* v = Value(id, {}, AnimatorParameterType::Float, "GetFloat");
    return v ? v->f : 0.0f;
}

// ---- queries ----

bool Animator::HasState(int layer, int stateHash) const {
    // A negative layer is refused here, while Play takes it as "search all layers".
    if (!controller_ || layer < 0 || layer >= layerCount()) return false;
    return controller_->layers()[static_cast<size_t>(layer)].FindState(stateHash) >= 0;
}

// Being 0 without a controller, it lets the range checks of the queries below also guard their use
// of controller_.
int Animator::layerCount() const {
    return controller_ ? static_cast<int>(controller_->layers().size()) : 0;
}

std::string Animator::GetLayerName(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return controller_->layers()[static_cast<size_t>(layer)].name;
}

// The first layer of that name, or -1. Handed on to Play, that -1 would search all layers.
int Animator::GetLayerIndex(std::string_view layerName) const {
    for (int i = 0; i < layerCount(); ++i) {
        if (controller_->layers()[static_cast<size_t>(i)].name == layerName) return i;
    }
    return -1;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer < 0 || layer >= layerCount()) {
        Debug::LogWarning(Str(Describe(), ": no layer ", layer));
        return info;
    }
    const LayerState& current = layers_[static_cast<size_t>(layer)];
    // No state is playing, so the info keeps its defaults.
    if (current.state < 0) return info;
    const AnimatorState& state =
        controller_->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(current.state)];
    info.shortNameHash = state.nameHash;
    info.fullPathHash = state.fullPathHash;
    info.length = state.length();
    // Not wrapped or capped: 3 s into a state of 2 s gives 1.5, where the whole part counts
    // finished passes when the state loops.
    info.normalizedTime = static_cast<float>(current.time / info.length);
    info.speed = state.speed;
    info.loop = state.looping();
    return info;
}

// Holds one entry at most, as a state plays a single clip.
std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const LayerState& current = layers_[static_cast<size_t>(layer)];
    if (current.state < 0) return {};
    const AnimatorState& state =
        controller_->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(current.state)];
    if (!state.clip) return {};
    return {AnimatorClipInfo{state.clip, 1.0f}};
}

std::vector<std::shared_ptr<AnimationClip>> Animator::animationClips() const {
    return controller_ ? controller_->animationClips() : std::vector<std::shared_ptr<AnimationClip>>{};
}

const std::vector<AnimatorParameter>& Animator::parameters() const {
    // Gives the returned reference something lasting to refer to when there is no controller.
    static const std::vector<AnimatorParameter> kNone;
    return controller_ ? controller_->parameters() : kNone;
}

void Animator::Reflect(TypeBuilder<Animator>& type) {
    // The controller goes through its setter, so assigning it by reflection rebinds the animator
    // as well.
    type.Base<Behaviour>()
        .Property("controller", &Animator::runtimeAnimatorController,
                  &Animator::set_runtimeAnimatorController)
        .Property("speed", &Animator::speed, &Animator::set_speed)
        .Property("keepStateOnDisable", &Animator::keepStateOnDisable, &Animator::set_keepStateOnDisable)
        .Method("Play", &Animator::PlayByName)
        .Method("SetTrigger", &Animator::SetTriggerByName);
}

}  // namespace engine
