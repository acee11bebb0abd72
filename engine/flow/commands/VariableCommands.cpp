// Setting, saving and loading variables.
#include "engine/flow/commands/VariableCommands.h"

#include "engine/core/Core.h"
#include "engine/flow/FlowCodecs.h"
#include "engine/flow/FlowSettings.h"
#include "engine/flow/Flowchart.h"
#include "engine/platform/Prefs.h"

namespace engine {

// Changes flowchart variables and moves their values to and from the prefs. Each command finds its
// variable by key in the flowchart, works on the value the variable holds, and calls Continue()
// even after logging an error. SetVariable branches on the operator and the held type, while
// SaveVariable and LoadVariable branch on the type alone. Those two must agree on the prefs key
// and on the stored form of each type. SetSymbol supplies the operator text for summaries and
// errors.
const char* SetSymbol(SetOperator op) {
    switch (op) {
        case SetOperator::Assign:
            return "=";
        case SetOperator::Toggle:
            return "toggle";
        case SetOperator::Add:
            return "+=";
        case SetOperator::Subtract:
            return "-=";
        case SetOperator::Multiply:
            return "*=";
        case SetOperator::Divide:
            return "/=";
    }
    // The switch has no default, so a compiler can warn about an operator left out; this line
    // covers a value outside the enum.
    return "?";
}

void SetVariable::OnEnter() {
    Flowchart* flowchart = GetFlowchart();
    // Without a flowchart the target is null too, so Apply runs only when there is one and can use
    // GetFlowchart() unchecked.
    Variable* target = flowchart ? flowchart->FindVariable(variable) : nullptr;
    if (!target) {
        Debug::LogError(Str(Where(), ": no variable \"", variable, "\" to set"));
    } else {
        Apply(*target);
    }
    Continue();
}

// Changes the variable in place through a reference to its storage and tells whether it did. Every
// failure returns before a write, so the variable then keeps its old value.
bool SetVariable::Apply(Variable& target) {
    VariableValue& held = target.storage();
    // Toggle is handled before the operand is resolved because it uses none; whatever value holds
    // cannot make it fail.
    if (operation == SetOperator::Toggle) {
        if (bool* b = std::get_if<bool>(&held)) {
            *b = !*b;
            return true;
        }
        Debug::LogError(
            Str(Where(), ": only a boolean can be toggled; ", variable, " is ", WithArticle(target.type())));
        return false;
    }
    VariableValue operand;
    std::string problem;
    // The operand is resolved to the target's own type. The std::get calls below depend on that,
    // since std::get throws when the variant holds another type.
    if (!value.Resolve(GetFlowchart()->variables(), target.type(), &operand, &problem)) {
        Debug::LogError(Str(Where(), ": ", variable, " not set: ", problem));
        return false;
    }
    // Assignment needs no arithmetic, so it is done here for whatever type the variable has,
    // before the type-by-type part.
    if (operation == SetOperator::Assign) {
        held = operand;
        return true;
    }
    // Generic, so one switch serves int and float. a refers to the stored value and b is a copy of
    // the operand. Division follows the type: 7 divided by 2 stores 3 in an int and 3.5 in a
    // float.
    auto arithmetic = [&](auto& a, auto b) -> bool {
        switch (operation) {
            case SetOperator::Add:
                a += b;
                return true;
            case SetOperator::Subtract:
                a -= b;
                return true;
            case SetOperator::Multiply:
                a *= b;
                return true;
            case SetOperator::Divide:
                // Checked for both types: dividing an int by zero is undefined in C++, and a float
                // would end up as infinity or NaN.
                if (b == 0) {
                    Debug::LogError(Str(Where(), ": ", variable, " not divided by zero"));
                    return false;
                }
                a /= b;
                return true;
            // Assign and Toggle have already returned, so no named operator gets here.
            default:
                return false;
        }
    };
    // get_if matches the exact type held, so a boolean is not taken for an int and falls through
    // to the error at the end.
    if (int* i = std::get_if<int>(&held)) return arithmetic(*i, std::get<int>(operand));
    if (float* f = std::get_if<float>(&held)) return arithmetic(*f, std::get<float>(operand));
    // Vectors only add and subtract. The operator is part of the condition, so *= or /= on a
    // vector falls through to the error instead of ending here.
    if (Vec3* v = std::get_if<Vec3>(&held); v && operation == SetOperator::Add) {
        *v = *v + std::get<Vec3>(operand);
        return true;
    }
    if (Vec3* v = std::get_if<Vec3>(&held); v && operation == SetOperator::Subtract) {
        *v = *v - std::get<Vec3>(operand);
        return true;
    }
    // Adding to a string appends: "ab" += "c" gives "abc".
    if (std::string* s = std::get_if<std::string>(&held); s && operation == SetOperator::Add) {
        *s += std::get<std::string>(operand);
        return true;
    }
    // Reached by each pairing not handled above, such as -= on a string or += on a boolean.
    Debug::LogError(Str(Where(), ": ", SetSymbol(operation), " does not apply to the ",
                        VariableTypeName(target.type()), " variable ", variable));
    return false;
}

std::string SetVariable::GetSummary() const {
    if (variable.empty()) return "Error: No variable selected";
    // Toggle has no operand, so the value is left out of the text.
    if (operation == SetOperator::Toggle) return "toggle " + variable;
    return variable + " " + SetSymbol(operation) + " " + value.Describe();
}

void SetVariable::Reflect(TypeBuilder<SetVariable>& t) {
    t.Base<Command>()
        .Field("variable", &SetVariable::variable)
        .Field("operation", &SetVariable::operation)
        .Field("value", &SetVariable::value);
    CommandInfo(
        t, "Variable", "Set Variable",
        "Changes a variable: assigns a value, adds, subtracts, multiplies or divides by one, or toggles a "
        "boolean. The value is a literal or another variable.");
    FieldTip(t, "variable", "Key of the variable to change");
    FieldTip(t, "operation", "=, toggle, +=, -=, *= or /=");
    FieldTip(t, "value", "A literal, or {\"variable\": key} for another variable's value");
}

void SaveVariable::OnEnter() {
    Flowchart* flowchart = GetFlowchart();
    const Variable* source = flowchart ? flowchart->FindVariable(variable) : nullptr;
    // When both are wrong, only the empty key is reported.
    if (key.empty() || !source) {
        Debug::LogError(
            Str(Where(), ": ", key.empty() ? "no key to save under" : "no variable \"" + variable + "\""));
        Continue();
        return;
    }
    // LoadVariable builds its key with the same call; a change to one side alone would leave saved
    // values unfound.
    std::string prefsKey = FlowSettings::Current().SaveKey(key);
    const VariableValue& held = source->value();
    // A boolean is stored as the int 1 or 0, and LoadVariable turns it back by comparing with 1.
    if (const bool* b = std::get_if<bool>(&held)) {
        Prefs::SetInt(prefsKey, *b ? 1 : 0);
    } else if (const int* i = std::get_if<int>(&held)) {
        Prefs::SetInt(prefsKey, *i);
    } else if (const float* f = std::get_if<float>(&held)) {
        Prefs::SetFloat(prefsKey, *f);
    } else if (const std::string* s = std::get_if<std::string>(&held)) {
        Prefs::SetString(prefsKey, *s);
    } else {
        // A Vec3 variable ends here, for example. Nothing is written, so a value saved earlier
        // under the key stays.
        Debug::LogError(Str(Where(), ": ", WithArticle(source->type()), " variable cannot be saved"));
    }
    Continue();
}

std::string SaveVariable::GetSummary() const {
    // The key is checked before the variable, the order in which OnEnter reports them.
    if (key.empty()) return "Error: No stored value key selected";
    if (variable.empty()) return "Error: No variable selected";
    return variable + " as \"" + key + "\"";
}

void SaveVariable::Reflect(TypeBuilder<SaveVariable>& t) {
    t.Base<Command>().Field("key", &SaveVariable::key).Field("variable", &SaveVariable::variable);
    CommandInfo(
        t, "Variable", "Save Variable",
        "Keeps a boolean, integer, float or string variable in the player's prefs under a key, for a Load "
        "Variable in a later session.");
    FieldTip(t, "key", "Key in the prefs (the save profile and \"_\" go before it)");
    FieldTip(t, "variable", "Key of the variable to save");
}

void LoadVariable::OnEnter() {
    Flowchart* flowchart = GetFlowchart();
    Variable* target = flowchart ? flowchart->FindVariable(variable) : nullptr;
    if (key.empty() || !target) {
        Debug::LogError(
            Str(Where(), ": ", key.empty() ? "no key to load from" : "no variable \"" + variable + "\""));
        Continue();
        return;
    }
    std::string prefsKey = FlowSettings::Current().SaveKey(key);
    // The type check sits inside this test, so a variable of a type that cannot be loaded logs its
    // error only when the key exists.
    if (Prefs::HasKey(prefsKey)) {
        VariableValue& held = target->storage();
        // The type of the variable being filled picks the getter, whatever type was saved, so both
        // sides should use the same type. An int saved as 5 and loaded into a boolean gives false,
        // because only 1 counts as true.
        if (bool* b = std::get_if<bool>(&held)) {
            *b = Prefs::GetInt(prefsKey, *b ? 1 : 0) == 1;
        } else if (int* i = std::get_if<int>(&held)) {
            *i = Prefs::GetInt(prefsKey, *i);
        } else if (float* f = std::get_if<float>(&held)) {
            *f = Prefs::GetFloat(prefsKey, *f);
        } else if (std::string* s = std::get_if<std::string>(&held)) {
            *s = Prefs::GetString(prefsKey, *s);
        } else {
            Debug::LogError(Str(Where(), ": ", WithArticle(target->type()), " variable cannot be loaded"));
        }
    }
    Continue();
}

std::string LoadVariable::GetSummary() const {
    if (key.empty()) return "Error: No stored value key selected";
    if (variable.empty()) return "Error: No variable selected";
    return "\"" + key + "\" into " + variable;
}

void LoadVariable::Reflect(TypeBuilder<LoadVariable>& t) {
    t.Base<Command>().Field("key", &LoadVariable::key).Field("variable", &LoadVariable::variable);
    CommandInfo(
        t, "Variable", "Load Variable",
        "Reads a value kept by Save Variable into a variable; a key never saved leaves the variable as it "
        "is.");
    FieldTip(t, "key", "Key in the prefs (the save profile and \"_\" go before it)");
    FieldTip(t, "variable", "Key of the variable to fill");
}

}  // namespace engine
