// Commands that change flowchart variables: SetVariable (assign, add, subtract, multiply, divide,
// toggle a boolean) and SaveVariable / LoadVariable, which keep a boolean, integer, float or
// string variable in the prefs under the key save-profile + "_" + key (FlowSettings.h), so with
// no profile the key "Volume" is stored as "_Volume". Loading a key that was never saved leaves
// the variable as it is.
#pragma once

#include <string>

#include "engine/flow/Command.h"
#include "engine/flow/Variable.h"

namespace engine {

enum class SetOperator { Assign, Toggle, Add, Subtract, Multiply, Divide };
const char* SetSymbol(SetOperator op);

class SetVariable : public Command {
public:
    std::string variable;
    SetOperator operation = SetOperator::Assign;
    FlowValue value;

    void OnEnter() override;
    std::string GetSummary() const override;
    Color GetButtonColor() const override { return Rgba8(253, 253, 150, 255); }
    static void Reflect(TypeBuilder<SetVariable>& type);

private:
    bool Apply(Variable& target);
};

class SaveVariable : public Command {
public:
    std::string key;
    std::string variable;

    void OnEnter() override;
    std::string GetSummary() const override;
    Color GetButtonColor() const override { return Rgba8(235, 191, 217, 255); }
    static void Reflect(TypeBuilder<SaveVariable>& type);
};

class LoadVariable : public Command {
public:
    std::string key;
    std::string variable;

    void OnEnter() override;
    std::string GetSummary() const override;
    Color GetButtonColor() const override { return Rgba8(235, 191, 217, 255); }
    static void Reflect(TypeBuilder<LoadVariable>& type);
};

}  // namespace engine
