// If / ElseIf / Else / End: branches of a block, nested to any depth. If and ElseIf compare a
// flowchart variable with a value (a literal or another variable); a failing condition skips to
// its next ElseIf, Else or End at the same depth, and a branch that runs to its end skips the
// remaining ElseIf and Else branches to the End. Comparing kinds that do not fit (a string with a
// number, "<" on booleans) is logged and counts as false.
#pragma once

#include <string>

#include "engine/flow/Command.h"
#include "engine/flow/Variable.h"

namespace engine {

enum class CompareOperator {
    Equals,
    NotEquals,
    LessThan,
    GreaterThan,
    LessThanOrEquals,
    GreaterThanOrEquals
};
const char* CompareSymbol(CompareOperator op);

class Condition : public Command {
public:
    std::string variable;
    CompareOperator compare = CompareOperator::Equals;
    FlowValue value;

    // The comparison now (false, logged, when it cannot be made).
    bool Evaluate();

    bool OpensBlock() const override { return true; }
    std::string GetSummary() const override;
    Color GetButtonColor() const override { return Rgba8(253, 253, 150, 255); }
    static void Reflect(TypeBuilder<Condition>& type);

protected:
    // Continues into the branch when the condition holds, else skips to the next branch.
    void EvaluateAndContinue();
};

class If : public Condition {
public:
    void OnEnter() override { EvaluateAndContinue(); }
    static void Reflect(TypeBuilder<If>& type);
};

class ElseIf : public Condition {
public:
    void OnEnter() override;
    bool ClosesBlock() const override { return true; }
    static void Reflect(TypeBuilder<ElseIf>& type);
};

class Else : public Command {
public:
    void OnEnter() override;
    bool OpensBlock() const override { return true; }
    bool ClosesBlock() const override { return true; }
    Color GetButtonColor() const override { return Rgba8(253, 253, 150, 255); }
    static void Reflect(TypeBuilder<Else>& type);
};

class End : public Command {
public:
    void OnEnter() override { Continue(); }
    bool ClosesBlock() const override { return true; }
    Color GetButtonColor() const override { return Rgba8(253, 253, 150, 255); }
    static void Reflect(TypeBuilder<End>& type);
};

}  // namespace engine
