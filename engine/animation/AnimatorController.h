// engine::AnimatorController: the state machine an Animator runs (asset kind "controller", files
// *.controller.json): parameters, and layers of states that each play one clip, with transitions
// between them on parameter conditions. The controller is shared and read-only; every animator using
// it keeps its own current states and parameter values.
//
// File format:
//
//   { "parameters": [ { "name": "isOpen", "type": "bool", "default": false },
//                     { "name": "step", "type": "int", "default": 0 },
//                     { "name": "speedUp", "type": "float", "default": 0.5 },
//                     { "name": "shake", "type": "trigger" } ],
//     "layers": [ {
//       "name": "Base Layer",                 (default "Layer <index>")
//       "defaultState": "Closed",             (default: the first state)
//       "states": [
//         { "name": "Closed", "clip": "clip:Anims/Door_Closed" },
//         { "name": "Open", "clip": "clip:Anims/Door_Open", "speed": 2, "loop": false },
//         { "name": "Idle" } ],               a state without a clip animates nothing
//       "transitions": [
//         { "from": "Closed", "to": "Open", "conditions": [ "isOpen == true", "step > 2" ] },
//         { "from": "Open", "to": "Closed", "conditions": [ "!isOpen" ], "exitTime": 1 },
//         { "from": "*", "to": "Idle", "conditions": [ "shake" ], "canTransitionToSelf": false } ] } ] }
//
// A state's "loop" overrides its clip's. Conditions: a bool or trigger alone ("isOpen", "!isOpen"),
// or "name op value" with op one of == != > < >= <= (bools take == and != with true or false).
// "from": "*" is the any-state: its transitions are checked first, from every state. Mistakes are
// logged as "file: /pointer: message"; the broken parameter, state, transition or condition is left
// out and the rest loads (a transition that lost a condition is dropped rather than firing early).
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

class AnimationClip;

// The animators' name hash: 32-bit FNV-1a over the name's UTF-8 bytes, read as a signed int. It is
// stable across runs and builds, so a hash may be stored in data. Animator::StringToHash is the same.
int AnimatorStringToHash(std::string_view name);

enum class AnimatorParameterType { Bool, Int, Float, Trigger };
const char* AnimatorParameterTypeName(AnimatorParameterType type);  // "bool", "int", ...

struct AnimatorParameter {
    std::string name;
    int nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    bool defaultBool = false;  // bools and triggers
    int defaultInt = 0;
    float defaultFloat = 0;
};

enum class AnimatorConditionMode { If, IfNot, Equals, NotEqual, Greater, Less, GreaterOrEqual, LessOrEqual };

struct AnimatorCondition {
    int parameter = -1;  // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    double threshold = 0;  // ints compare as whole numbers
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;  // state index in the layer
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    // With an exit time the transition waits until the state's normalised time reaches it; in a
    // looping state it recurs each loop (exitTime, exitTime + 1, ...).
    std::optional<float> exitTime;
    bool canTransitionToSelf = false;  // any-state transitions only
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;      // of the name
    int fullPathHash = 0;  // of "Layer Name.State Name"
    std::shared_ptr<AnimationClip> clip;
    float speed = 1;
    std::optional<bool> loop;  // overrides the clip's when set

    bool looping() const;
    // Seconds of one pass. A state without a clip (or with an empty one) counts as one second long,
    // so exit times still measure time spent in it.
    float length() const;
};

struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    int defaultState = -1;  // -1 only for a layer without states

    // Index of the state whose name hash or full path hash is `hash`; -1 when there is none.
    int FindState(int hash) const;
};

class AnimatorController : public Asset {
public:
    // Null (logged) when the text is not JSON or not an object; other mistakes are logged and skipped.
    static std::shared_ptr<AnimatorController> FromText(std::string_view text, std::string displayName);
    static std::shared_ptr<AnimatorController> LoadFile(const std::filesystem::path& file,
                                                        std::string displayName);

    const std::vector<AnimatorLayer>& layers() const { return layers_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    // Index of the parameter with this name hash; -1 when there is none.
    int FindParameter(int nameHash) const;
    // Every clip its states play, each once, in layer and state order.
    std::vector<std::shared_ptr<AnimationClip>> animationClips() const;
    int errorCount() const { return errors_; }

private:
    std::vector<AnimatorLayer> layers_;
    std::vector<AnimatorParameter> parameters_;
    int errors_ = 0;
};

}  // namespace engine
