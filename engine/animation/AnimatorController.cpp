// Reading controller files: parameters first (conditions name them), then per layer the states
// (transitions name them), the default state and the transitions.
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationFiles.h"
#include "engine/assets/ContentFile.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/reflect/FieldCodec.h"

namespace engine {
namespace {

using namespace animation_files;

// Strips spaces and tabs only, so a line break inside a condition stays and makes the lookup or
// parse fail. The result is a view into the caller's text and lives no longer than that text. Text
// that is all blanks gives an empty view.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Succeeds only when the number takes up the whole text: "12" passes as an int, while "12px" and
// "2.5" stop early with ptr short of end and fail. A value out of range for N fails through ec.
// from_chars skips no leading blanks, so callers trim first.
template <typename N>
bool ParseWhole(std::string_view text, N* out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, *out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// Turns one parsed document into layers and parameters. Problems are added to the context's errors
// and reading goes on with the next entry, so one pass reports as many as it can and keeps what
// was usable. The vectors are only appended to and are moved out by FromText, so a reader serves a
// single document.
class ControllerReader {
public:
    explicit ControllerReader(std::string displayName) { context_.file = std::move(displayName); }
    ReadContext& context() { return context_; }

    std::vector<AnimatorLayer> layers;
    // Conditions store positions in this vector, so entries must keep their order from here into
    // the controller.
    std::vector<AnimatorParameter> parameters;

    // Parameters have to be complete before any layer is read, because ReadCondition looks names
    // up in them and fails on one it cannot find. A document without "parameters" is accepted; one
    // without "layers" records an error and leaves the layers empty.
    void Read(const JsonValue& document) {
        CheckKeys(document, {"parameters", "layers"}, "a controller", context_);
        if (const JsonValue* list = document.Find("parameters")) {
            ReadContext::Scope scope(context_, "parameters");
            ReadParameters(*list);
        }
        const JsonValue* list = document.Find("layers");
        if (!list) {
            context_.Error("a controller needs \"layers\"");
            return;
        }
        ReadContext::Scope scope(context_, "layers");
        if (!ExpectArray(*list, context_)) return;
        for (size_t i = 0; i < list->asArray().size(); ++i) {
            ReadContext::Scope item(context_, i);
            ReadLayer(list->asArray()[i], i);
        }
    }

private:
    void ReadParameters(const JsonValue& list) {
        if (!ExpectArray(list, context_)) return;
        for (size_t i = 0; i < list.asArray().size(); ++i) {
            ReadContext::Scope scope(context_, i);
            const JsonValue& item = list.asArray()[i];
            // Leaves out this entry alone; the ones after it are still read. Positions in the
            // parameters vector can therefore be lower than those in the file's array.
            if (!ExpectObject(item, context_)) continue;
            CheckKeys(item, {"name", "type", "default"}, "a parameter", context_);
            AnimatorParameter parameter;
            if (!ReadName(item, "a parameter", &parameter.name)) continue;
            parameter.nameHash = AnimatorStringToHash(parameter.name);
            // The first parameter of a name wins. A second would be out of reach anyway, since
            // lookups return the first match.
            if (FindParameter(parameter.name) >= 0) {
                context_.Error("a second parameter named \"" + parameter.name + "\"");
                continue;
            }
            const JsonValue* type = item.Find("type");
            std::string typeName;
            {
                // The inner braces end this scope before "default" is read, so an error there is
                // not placed under "type".
                ReadContext::Scope typeScope(context_, "type");
                if (!type) {
                    context_.Error("a parameter needs \"type\": bool, int, float or trigger");
                    continue;
                }
                if (!ReadString(*type, &typeName, context_)) continue;
                if (typeName == "bool")
                    parameter.type = AnimatorParameterType::Bool;
                else if (typeName == "int")
                    parameter.type = AnimatorParameterType::Int;
                else if (typeName == "float")
                    parameter.type = AnimatorParameterType::Float;
                else if (typeName == "trigger")
                    parameter.type = AnimatorParameterType::Trigger;
                else {
                    context_.Error("unknown parameter type \"" + typeName +
                                   "\" (bool, int, float or trigger)");
                    continue;
                }
            }
            if (const JsonValue* value = item.Find("default")) {
                ReadContext::Scope valueScope(context_, "default");
                double number = 0;
                // A default that cannot be used is reported, but the parameter is still added
                // below. Dropping it would make each condition that names it fail as well, with
                // misleading errors.
                switch (parameter.type) {
                    case AnimatorParameterType::Bool:
                        ReadBool(*value, &parameter.defaultBool, context_);
                        break;
                    case AnimatorParameterType::Int:
                        ReadInteger(*value, &parameter.defaultInt, context_);
                        break;
                    case AnimatorParameterType::Float:
                        if (ReadNumber(*value, &number, context_))
                            parameter.defaultFloat = static_cast<float>(number);
                        break;
                    case AnimatorParameterType::Trigger:
                        context_.Error("a trigger has no default: it starts unset");
                        break;
                }
            }
            parameters.push_back(std::move(parameter));
        }
    }

    // The order of steps matters: the name goes into each state's full path hash, and the default
    // state and transitions are resolved to positions among the states already read.
    void ReadLayer(const JsonValue& item, size_t index) {
        if (!ExpectObject(item, context_)) return;
        CheckKeys(item, {"name", "defaultState", "states", "transitions"}, "a layer", context_);
        AnimatorLayer layer;
        // Used when the file gives no name. The number is the position in the file, counted from
        // 0, so an unnamed first layer is "Layer 0".
        layer.name = Str("Layer ", index);
        if (const JsonValue* name = item.Find("name")) {
            ReadContext::Scope scope(context_, "name");
            ReadString(*name, &layer.name, context_);
        }
        if (const JsonValue* states = item.Find("states")) {
            ReadContext::Scope scope(context_, "states");
            ReadStates(*states, layer);
        }
        if (layer.states.empty()) {
            context_.Error("layer \"" + layer.name + "\" has no states");
        } else {
            // The first state that was accepted is the default unless "defaultState" names
            // another. An unknown name there is reported and leaves this choice in place.
            layer.defaultState = 0;
        }
        if (const JsonValue* name = item.Find("defaultState")) {
            ReadContext::Scope scope(context_, "defaultState");
            std::string stateName;
            if (ReadString(*name, &stateName, context_)) {
                int found = FindState(layer, stateName);
                if (found >= 0)
                    layer.defaultState = found;
                else
                    context_.Error("no state named \"" + stateName + "\" in this layer");
            }
        }
        if (const JsonValue* transitions = item.Find("transitions")) {
            ReadContext::Scope scope(context_, "transitions");
            ReadTransitions(*transitions, layer);
        }
        // The layer is added even when it ended up with no states, so code that walks the layers
        // has to cope with an empty one.
        layers.push_back(std::move(layer));
    }

    // Fills layer.states with the entries that could be used. Default states and transitions refer
    // to positions in that vector, not in the file: if the file's first state is refused, its
    // second one gets index 0.
    void ReadStates(const JsonValue& list, AnimatorLayer& layer) {
        if (!ExpectArray(list, context_)) return;
        for (size_t i = 0; i < list.asArray().size(); ++i) {
            ReadContext::Scope scope(context_, i);
            const JsonValue& item = list.asArray()[i];
            if (!ExpectObject(item, context_)) continue;
            CheckKeys(item, {"name", "clip", "speed", "loop"}, "a state", context_);
            AnimatorState state;
            if (!ReadName(item, "a state", &state.name)) continue;
            // Were this name allowed, "from": "*" could mean either this state or any state.
            if (state.name == "*") {
                ReadContext::Scope nameScope(context_, "name");
                context_.Error("\"*\" names the any-state in transitions; a state cannot be called that");
                continue;
            }
            if (FindState(layer, state.name) >= 0) {
                ReadContext::Scope nameScope(context_, "name");
                context_.Error("a second state named \"" + state.name + "\" in this layer");
                continue;
            }
            state.nameHash = AnimatorStringToHash(state.name);
            // Hashes the "Layer Name.State Name" path, which lets a caller tell apart states of
            // the same name in different layers.
            state.fullPathHash = AnimatorStringToHash(layer.name + "." + state.name);
            // An explicit null counts the same as no clip at all.
            if (const JsonValue* clip = item.Find("clip"); clip && !clip->isNull()) {
                ReadContext::Scope clipScope(context_, "clip");
                std::string typed;
                if (ReadString(*clip, &typed, context_)) {
                    if (std::shared_ptr<Asset> asset = ResolveAssetString(typed, context_)) {
                        // The cast gives null for an asset of another kind. The state is then kept
                        // without a clip, so transitions that name it still resolve.
                        state.clip = std::dynamic_pointer_cast<AnimationClip>(asset);
                        if (!state.clip) context_.Error("asset \"" + typed + "\" is not a clip");
                    }
                }
            }
            if (const JsonValue* speed = item.Find("speed")) {
                ReadContext::Scope speedScope(context_, "speed");
                double value;
                if (ReadNumber(*speed, &value, context_)) {
                    // Zero is accepted. A negative speed is reported and the state keeps its
                    // initial speed.
                    if (value >= 0)
                        state.speed = static_cast<float>(value);
                    else
                        context_.Error("a state's speed cannot be negative");
                }
            }
            if (const JsonValue* loop = item.Find("loop")) {
                ReadContext::Scope loopScope(context_, "loop");
                bool value;
                // Assigned only when the file gives a usable value. Otherwise the setting stays
                // unset and looping() falls back to the clip.
                if (ReadBool(*loop, &value, context_)) state.loop = value;
            }
            layer.states.push_back(std::move(state));
        }
    }

    // A transition is added only when all its parts were read. Keeping one after losing a faulty
    // condition would loosen it: "speed > 2" plus a misspelt second condition would fire on speed
    // alone.
    void ReadTransitions(const JsonValue& list, AnimatorLayer& layer) {
        if (!ExpectArray(list, context_)) return;
        for (size_t i = 0; i < list.asArray().size(); ++i) {
            ReadContext::Scope scope(context_, i);
            const JsonValue& item = list.asArray()[i];
            if (!ExpectObject(item, context_)) continue;
            CheckKeys(item, {"from", "to", "conditions", "exitTime", "canTransitionToSelf"}, "a transition",
                      context_);
            AnimatorTransition transition;
            bool ok = ReadEnd(item, "from", layer, true, &transition.from);
            // ReadEnd stands before "&& ok" so that it runs even when "from" has failed, and both
            // ends get their errors in one pass. The same order is used for canTransitionToSelf
            // below.
            ok = ReadEnd(item, "to", layer, false, &transition.to) && ok;
            if (const JsonValue* conditions = item.Find("conditions")) {
                ReadContext::Scope conditionsScope(context_, "conditions");
                if (ExpectArray(*conditions, context_)) {
                    for (size_t c = 0; c < conditions->asArray().size(); ++c) {
                        ReadContext::Scope conditionScope(context_, c);
                        AnimatorCondition condition;
                        if (ReadCondition(conditions->asArray()[c], &condition)) {
                            transition.conditions.push_back(condition);
                        } else {
                            ok = false;
                        }
                    }
                } else {
                    ok = false;
                }
            }
            if (const JsonValue* exit = item.Find("exitTime")) {
                ReadContext::Scope exitScope(context_, "exitTime");
                // Starts at 0 because the else branch tests it even when ReadNumber has failed.
                double value = 0;
                if (ReadNumber(*exit, &value, context_) && value >= 0) {
                    transition.exitTime = static_cast<float>(value);
                } else {
                    if (value < 0) context_.Error("an exit time cannot be negative");
                    ok = false;
                }
            }
            if (const JsonValue* self = item.Find("canTransitionToSelf")) {
                ReadContext::Scope selfScope(context_, "canTransitionToSelf");
                ok = ReadBool(*self, &transition.canTransitionToSelf, context_) && ok;
            }
            // Checked only while ok still holds. If the sole condition was refused, the list is
            // empty for that reason and this message would mislead.
            if (ok && transition.conditions.empty() && !transition.exitTime) {
                context_.Error(
                    "a transition needs conditions or an exit time; without either it would fire every "
                    "frame");
                ok = false;
            }
            if (ok) layer.transitions.push_back(std::move(transition));
        }
    }

    // "from" or "to" of a transition: a state of the layer, or "*" (the any-state) for "from".
    bool ReadEnd(const JsonValue& item, const char* key, const AnimatorLayer& layer, bool anyAllowed,
                 int* out) {
        const JsonValue* value = item.Find(key);
        if (!value) {
            context_.Error(Str("a transition needs \"", key, "\""));
            return false;
        }
        ReadContext::Scope scope(context_, key);
        std::string name;
        if (!ReadString(*value, &name, context_)) return false;
        // For "to", anyAllowed is false and "*" goes on to the lookup. That finds nothing, since
        // no state can have this name, and so it is reported as an unknown state.
        if (anyAllowed && name == "*") {
            *out = AnimatorTransition::kAnyState;
            return true;
        }
        *out = FindState(layer, name);
        if (*out < 0) context_.Error("no state named \"" + name + "\" in this layer");
        return *out >= 0;
    }

    // Splits the text into name, operator and operand, then checks them against the parameter's
    // type. Accepted forms are "isOpen", "!isOpen" and "isOpen == true" for a bool, the bare name
    // for a trigger, and a comparison with a number for an int or float. On false, out may be
    // partly filled and the caller drops it.
    bool ReadCondition(const JsonValue& value, AnimatorCondition* out) {
        std::string text;
        if (!ReadString(value, &text, context_)) return false;
        std::string_view whole = Trim(text);
        // The operator is looked for after the first character, so "!isOpen" reads as a negation.
        size_t at = whole.size() > 1 ? whole.find_first_of("=!<>", 1) : std::string_view::npos;
        // These views point into text, so they are valid only until this method returns; out keeps
        // none of them.
        std::string_view name = whole, op, operand;
        bool negated = false;
        if (at == std::string_view::npos) {
            if (!name.empty() && name.front() == '!') {
                negated = true;
                // A lone "!" leaves an empty name here. No parameter has one, because ReadName
                // refuses it, so the lookup below fails and reports it.
                name = Trim(name.substr(1));
            }
        } else {
            name = Trim(whole.substr(0, at));
            // Takes two characters when the second is "=", otherwise one. In "speed>=2.5" the
            // operator is found at 5, op is ">=" and the operand "2.5"; in "hp<3" op is "<". A
            // single "=" also gets through here and is refused by the checks for each type.
            op = whole.substr(at, at + 1 < whole.size() && whole[at + 1] == '=' ? 2 : 1);
            operand = Trim(whole.substr(at + op.size()));
        }
        int index = FindParameter(name);
        if (index < 0) {
            context_.Error("no parameter named \"" + std::string(name) + "\" (in \"" + text + "\")");
            return false;
        }
        // Stored as an index, not a name; it stays right because the parameters are complete by
        // now and move to the controller in the same order.
        out->parameter = index;
        const AnimatorParameter& parameter = parameters[static_cast<size_t>(index)];
        const AnimatorParameterType type = parameter.type;
        if (op.empty()) {
            // A bool may be tested either way, a trigger only for being set. An int or float has
            // no meaning without a comparison, so it falls through to the error.
            if (type == AnimatorParameterType::Bool || (type == AnimatorParameterType::Trigger && !negated)) {
                out->mode = negated ? AnimatorConditionMode::IfNot : AnimatorConditionMode::If;
                return true;
            }
            context_.Error(Str("\"", text, "\": ",
                               type == AnimatorParameterType::Trigger
                                   ? "a trigger is tested alone, without \"!\""
                                   : "an int or float parameter needs a comparison such as \"> 2\""));
            return false;
        }
        if (type == AnimatorParameterType::Trigger) {
            context_.Error("\"" + text + "\": a trigger is tested alone, without a comparison");
            return false;
        }
        if (type == AnimatorParameterType::Bool) {
            const bool isEq = op == "==", isNe = op == "!=";
            if ((!isEq && !isNe) || (operand != "true" && operand != "false")) {
                context_.Error("\"" + text + "\": a bool compares with == or != to true or false");
                return false;
            }
            // Reduces the four spellings to two modes. "isOpen != false" has both sides false,
            // which compare equal, so it becomes If; "isOpen == false" compares false with true
            // and becomes IfNot.
            const bool wantTrue = (operand == "true") == isEq;
            out->mode = wantTrue ? AnimatorConditionMode::If : AnimatorConditionMode::IfNot;
            return true;
        }
        if (op == "==")
            out->mode = AnimatorConditionMode::Equals;
        else if (op == "!=")
            out->mode = AnimatorConditionMode::NotEqual;
        else if (op == ">")
            out->mode = AnimatorConditionMode::Greater;
        else if (op == "<")
            out->mode = AnimatorConditionMode::Less;
        else if (op == ">=")
            out->mode = AnimatorConditionMode::GreaterOrEqual;
        else if (op == "<=")
            out->mode = AnimatorConditionMode::LessOrEqual;
        else {
            context_.Error("\"" + text + "\": unknown operator \"" + std::string(op) +
                           "\" (== != > < >= <=)");
            return false;
        }
        bool parsed;
        if (type == AnimatorParameterType::Int) {
            // Parsed as an int first so that "count > 2.5" is refused for an int parameter instead
            // of being taken as a fraction.
            int whole_number = 0;
            parsed = ParseWhole(operand, &whole_number);
            out->threshold = whole_number;
        } else {
            parsed = ParseWhole(operand, &out->threshold);
        }
        if (!parsed) {
            context_.Error(Str("\"", text, "\": \"", operand, "\" is not ",
                               type == AnimatorParameterType::Int ? "a whole number" : "a number", " (",
                               parameter.name, " is ", AnimatorParameterTypeName(type), ")"));
            return false;
        }
        return true;
    }

    // Returns true only with a name that is not empty, so every stored parameter and state has
    // one. The reason for a failure has been reported under "name" or, when the key is missing,
    // under the item itself.
    bool ReadName(const JsonValue& item, const char* what, std::string* out) {
        const JsonValue* name = item.Find("name");
        if (!name) {
            context_.Error(Str(what, " needs \"name\""));
            return false;
        }
        ReadContext::Scope scope(context_, "name");
        if (!ReadString(*name, out, context_)) return false;
        if (out->empty()) context_.Error("the name is empty");
        return !out->empty();
    }

    // Exact, case-sensitive match that returns the index or -1. It serves both the check for
    // duplicates and the lookup of names in conditions.
    int FindParameter(std::string_view name) const {
        for (size_t i = 0; i < parameters.size(); ++i) {
            if (parameters[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }

    static int FindState(const AnimatorLayer& layer, std::string_view name) {
        for (size_t i = 0; i < layer.states.size(); ++i) {
            if (layer.states[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }

    ReadContext context_;
};

}  // namespace

// An empty name gives the starting value, not 0. The arithmetic is on uint32_t, where overflow
// wraps by definition; in a signed int it would be undefined.
int AnimatorStringToHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (char c : name) {
        // Plain char may be signed. Without the cast a byte such as 0xC3 would widen to 0xFFFFFFC3
        // and flip the upper bits too, so names outside ASCII would hash differently from one
        // platform to another.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);  // modular since C++20: the same bits, read as signed
}

// Gives the same words that controller files use for "type", so messages match what was typed
// there. They are literals and need no freeing.
const char* AnimatorParameterTypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    // Reached only for a value outside the enum.
    return "?";
}

// The state's own setting overrides the clip's: loop set to false stops a looping clip from
// repeating. The argument is worked out even when loop is set, hence the test of clip before it is
// used. With neither a setting nor a clip the state does not loop.
bool AnimatorState::looping() const {
    return loop.value_or(clip && clip->isLooping());
}

// A state with no clip, or with a clip of no length, counts as one second per pass. The result is
// always above zero, so a time can be divided by it to get passes.
float AnimatorState::length() const {
    return clip && clip->length() > 0 ? clip->length() : 1.0f;
}

// Takes either form: for state "Run" in layer "Base", the hash of "Run" and that of "Base.Run"
// both find it. The first match wins, and -1 means none.
int AnimatorLayer::FindState(int hash) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].nameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
    }
    return -1;
}

// Returns null only when the text does not parse or its root is not an object. Other mistakes
// still give a controller, made of what could be read, with the messages in errors_; a caller that
// needs a faultless file has to look at those as well as at the pointer.
std::shared_ptr<AnimatorController> AnimatorController::FromText(std::string_view text,
                                                                 std::string displayName) {
    JsonValue document;
    if (!ParseContentJson(text, displayName, &document)) return nullptr;
    if (!document.isObject()) {
        Debug::LogError(Str(displayName, ": /: a controller is a JSON object, got ", document.typeName()));
        return nullptr;
    }
    // displayName is moved from here on, so messages that use it directly must come before this
    // line.
    ControllerReader reader(std::move(displayName));
    reader.Read(document);
    auto controller = std::make_shared<AnimatorController>();
    controller->layers_ = std::move(reader.layers);
    controller->parameters_ = std::move(reader.parameters);
    controller->errors_ = reader.context().errors;
    return controller;
}

std::shared_ptr<AnimatorController> AnimatorController::LoadFile(const std::filesystem::path& file,
                                                                 std::string displayName) {
    std::string text;
    if (!ReadContentFile(file, displayName, &text)) return nullptr;
    // FromText reads through a view of the local text, which outlives the call. The name is moved
    // only now because ReadContentFile needed it above.
    return FromText(text, std::move(displayName));
}

int AnimatorController::FindParameter(int nameHash) const {
    for (size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].nameHash == nameHash) return static_cast<int>(i);
    }
    return -1;
}

// Lists clips in order of first use, over layers and then states, and skips states without one.
// Duplicates are found by pointer, so two separately loaded clips with equal content both appear.
std::vector<std::shared_ptr<AnimationClip>> AnimatorController::animationClips() const {
    std::vector<std::shared_ptr<AnimationClip>> clips;
    for (const auto& layer : layers_) {
        for (const auto& state : layer.states) {
            if (state.clip && std::find(clips.begin(), clips.end(), state.clip) == clips.end()) {
                clips.push_back(state.clip);
            }
        }
    }
    return clips;
}

}  // namespace engine
