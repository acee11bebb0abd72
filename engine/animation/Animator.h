// engine::Animator: runs an AnimatorController on its game object: one current state per layer,
// the parameters, the transitions, and the clip of each current state applied to the object —
// sprite frames to the first component with an asset field "sprite", colour keys to the first with a
// colour field "color" (found through the type registry, so the animator knows no renderer or UI
// class), position, rotation and scale keys to the transform. Clip events call methods by name on
// every component of the animator's object.
//
// The animator advances in its own Update rather than from a frame-phase hook: it then runs in the
// Update walk like any behaviour, and the scene's rules for enabling, deactivating and destroying
// (also from inside an animation event) apply to it with no list of live animators to keep. The
// price is order: a script whose Update runs before it sees its SetBool or Play take effect in the
// same frame; one that runs after it, on the next frame.
//
// One layer's frame:
//   - a state entered since the last frame (default state, Play, transition) does not advance: its
//     events at exactly its start time fire and its first frame is shown;
//   - otherwise the state time grows by delta * speed * state speed and every event crossed fires,
//     in time order, pass by pass for looping clips (an event at the end fires once per pass, one at
//     0 when each pass starts);
//   - then the first transition whose conditions hold (any-state ones first) switches the state at
//     once and the new state's start events fire;
//   - after all layers, each current clip is sampled and written (later layers win): the transform
//     every frame, a sprite or colour when the sampled value changes or a state starts, so a script
//     may set them in between.
// Play, SetBool and the rest take effect at once for the Get... queries. Disabling the animator
// (or deactivating its object) puts it back to its default states and parameter values unless
// keepStateOnDisable is set.
#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

struct FieldInfo;
template <typename T>
class TypeBuilder;

struct AnimatorStateInfo {
    int shortNameHash = 0;
    int fullPathHash = 0;
    // Passes played: 0.5 is halfway through the first, 2.25 a quarter into the third. It keeps
    // growing past 1 in a state that does not loop (the clip then rests on its last frame).
    float normalizedTime = 0;
    float length = 0;  // seconds of one pass
    float speed = 1;
    bool loop = false;

    // True when `name` is the state's name or its "Layer Name.State Name" path.
    bool IsName(std::string_view name) const;
};

struct AnimatorClipInfo {
    std::shared_ptr<AnimationClip> clip;
    float weight = 1;
};

class Animator : public Behaviour {
public:
    Animator() = default;
    Animator(const Animator& other);  // the same controller and settings, starting afresh

    // Same as AnimatorStringToHash: 32-bit FNV-1a over the name's bytes, as a signed int.
    static int StringToHash(std::string_view name) { return AnimatorStringToHash(name); }

    const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return controller_; }
    // Starts the controller afresh: default states, default parameter values.
    void set_runtimeAnimatorController(std::shared_ptr<AnimatorController> controller);
    // Multiplies every state's speed; negative values count as 0 (clips do not play backwards).
    float speed() const { return speed_; }
    void set_speed(float speed) { speed_ = speed; }
    bool keepStateOnDisable() const { return keepStateOnDisable_; }
    void set_keepStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

    // Switches `layer` (-1: the first layer that has the state) to the state at `normalizedTime`
    // (passes, as in AnimatorStateInfo). The default keeps the time when the state is already
    // playing there and starts from 0 otherwise. An unknown state is logged and changes nothing.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = kKeepTime);

    // Parameters by name or by StringToHash(name). An unknown name or a parameter of another type is
    // logged; getters then return false / 0.
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    // A trigger stays set until a transition that tests it is taken (or ResetTrigger).
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;

    // `stateHash` is a name hash or a "Layer Name.State Name" hash.
    bool HasState(int layer, int stateHash) const;
    int layerCount() const;
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view layerName) const;  // -1 when there is none
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    // The clips of the controller, each once (empty without a controller).
    std::vector<std::shared_ptr<AnimationClip>> animationClips() const;
    const std::vector<AnimatorParameter>& parameters() const;

    std::string TypeName() const override { return "Animator"; }
    static void Reflect(TypeBuilder<Animator>& type);

protected:
    void OnDisable() override;
    void Update() override;

private:
    struct LayerState {
        int state = -1;
        double time = 0;       // seconds since the state started, unwrapped
        bool fresh = true;     // entered and not yet stepped
        unsigned entries = 0;  // counts state entries, so an event that calls Play stops the old batch
    };
    struct ParameterValue {
        bool b = false;  // bools and triggers
        int i = 0;
        float f = 0;
    };
    // Where a clip's sprite or colour goes: a field of a component of the track's object.
    struct FieldSlot {
        Ref<Component> owner;
        const FieldInfo* field = nullptr;
        void* object = nullptr;  // the owner, adjusted to the type that declared the field
    };
    struct TrackBinding {
        Ref<GameObject> target;
        FieldSlot sprite, color;
        const Sprite* lastSprite = nullptr;
        bool spriteWritten = false;
        Color lastColor{};
        bool colorWritten = false;
        int warned = 0;  // bits of kMissing...: each problem is reported once
    };

    void Rebind();
    // Nothing changes from frame to frame until a parameter is set or a state is played: every
    // layer rests on the end of a state that does not loop, with no exit time still ahead.
    bool AtRest() const;
    // Asks the engine for the next frame (idle front ends sleep otherwise).
    static void WakeNextFrame();
    void PlayState(int hash, int layer, float normalizedTime, std::string_view label);
    void EnterState(size_t layer, int state, double time);
    // False when the frame must stop: the animator was disabled, destroyed or rebound by an event.
    bool StepLayer(size_t layer, double delta);
    bool FireEvents(size_t layer, const AnimatorState& state, double from, double to, bool inclusive);
    int ChooseTransition(size_t layer, double from, double to, bool inclusive);
    bool ConditionsHold(const AnimatorTransition& transition) const;
    bool Interrupted(unsigned binding) const;
    void Deliver(const AnimationEvent& event, const AnimationClip& clip);
    void Apply();
    void ApplyTrack(const ClipTrack& track, float time);
    TrackBinding& BindingFor(const ClipTrack& track);
    // The value of parameter `id` if it exists and takes `type`; null (logged) otherwise. `name`
    // is for the message (empty when the caller gave a hash).
    ParameterValue* Value(int id, std::string_view name, AnimatorParameterType type, const char* caller);
    const ParameterValue* Value(int id, std::string_view name, AnimatorParameterType type,
                                const char* caller) const;
    std::string Describe() const;
    void PlayByName(std::string stateName) { Play(stateName); }
    void SetTriggerByName(std::string name) { SetTrigger(name); }

    std::shared_ptr<AnimatorController> controller_;
    float speed_ = 1;
    bool keepStateOnDisable_ = false;

    std::vector<LayerState> layers_;
    std::vector<ParameterValue> values_;
    unsigned bindings_ = 0;  // counts Rebind calls
    std::unordered_map<const ClipTrack*, TrackBinding> tracks_;
    std::vector<std::string> unheardEvents_;  // events already reported as reaching no method
};

}  // namespace engine
