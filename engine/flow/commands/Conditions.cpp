// Branching on variables.
#include "engine/flow/commands/Conditions.h"

#include "engine/core/Core.h"
#include "engine/flow/Block.h"
#include "engine/flow/FlowCodecs.h"
#include "engine/flow/Flowchart.h"

namespace engine {
namespace {

// Compares flowchart variables and steers a block through If, ElseIf, Else and End. A failed
// condition marks a skip on the block and jumps to the next closing command. ElseIf and Else then
// ask reachedBySkip whether they were reached by such a jump or by a branch above running down to
// them. After a jump they test or enter their own branch; otherwise they move on to the End.
// Integers and floats can be ordered, while the other kinds know only equality.
template <typename N>
bool CompareNumbers(N a, N b, CompareOperator op) {
    switch (op) {
        case CompareOperator::Equals:
            // Equality is exact for floats too, with no tolerance.
            return a == b;
        case CompareOperator::NotEquals:
            return a != b;
        case CompareOperator::LessThan:
            return a < b;
        case CompareOperator::GreaterThan:
            return a > b;
        case CompareOperator::LessThanOrEquals:
            return a <= b;
        case CompareOperator::GreaterThanOrEquals:
            return a >= b;
    }
    return false;
}

}  // namespace

const char* CompareSymbol(CompareOperator op) {
    switch (op) {
        case CompareOperator::Equals:
            return "==";
        case CompareOperator::NotEquals:
            return "!=";
        case CompareOperator::LessThan:
            return "<";
        case CompareOperator::GreaterThan:
            return ">";
        case CompareOperator::LessThanOrEquals:
            return "<=";
        case CompareOperator::GreaterThanOrEquals:
            return ">=";
    }
    return "?";
}

bool Condition::Evaluate() {
    Flowchart* flowchart = GetFlowchart();
    const Variable* subject = flowchart ? flowchart->FindVariable(variable) : nullptr;
    if (!subject) {
        Debug::LogError(Str(Where(), ": no variable \"", variable, "\" to compare"));
        return false;
    }
    VariableValue other;
    std::string problem;
    // Resolve converts the other side to the subject's kind, which is what lets the std::get calls
    // below succeed. An integer variable compared with the literal 2.0 is tested against 2, while
    // 2.5 is refused, logged and counts as false.
    if (!value.Resolve(flowchart->variables(), subject->type(), &other, &problem)) {
        Debug::LogError(Str(Where(), ": ", variable, " cannot be compared: ", problem));
        return false;
    }
    const VariableValue& mine = subject->value();
    if (const int* i = std::get_if<int>(&mine)) return CompareNumbers(*i, std::get<int>(other), compare);
    if (const float* f = std::get_if<float>(&mine))
        return CompareNumbers(*f, std::get<float>(other), compare);
    // Numbers have returned by now, so only kinds without an order get here.
    if (compare != CompareOperator::Equals && compare != CompareOperator::NotEquals) {
        Debug::LogError(
            Str(Where(), ": ", WithArticle(subject->type()), " variable is only compared with == or !="));
        return false;
    }
    // Both sides hold the same alternative, so this compares their contents. The result is then
    // matched with the operator: two different strings under NotEquals give false == false, which
    // is true.
    return (mine == other) == (compare == CompareOperator::Equals);
}

void Condition::EvaluateAndContinue() {
    if (Evaluate()) {
        Continue();
        return;
    }
    Block* block = parentBlock();
    // Without a parent block there is nothing to skip in, and the command ends here without
    // continuing.
    if (!block) return;
    // False asks for the nearest ElseIf, Else or End of this depth, where true asks for the End.
    // With If at 0, ElseIf at 3 and End at 6, a failed If goes to 3.
    int next = block->FindClosing(commandIndex(), false);
    // The mark must be set before Continue, so that the ElseIf or Else landed on finds
    // reachedBySkip true. Without it that command would take the branch above as having run and
    // jump to the End.
    block->MarkSkip();
    Continue(next);
}

std::string Condition::GetSummary() const {
    if (variable.empty()) return "Error: No variable selected";
    // Reads like "score >= 10", or "score >= best" when the value names a variable.
    return variable + " " + CompareSymbol(compare) + " " + value.Describe();
}

void Condition::Reflect(TypeBuilder<Condition>& t) {
    t.Base<Command>()
        .Field("variable", &Condition::variable)
        .Field("compare", &Condition::compare)
        .Field("value", &Condition::value);
    FieldTip(t, "variable", "Key of the variable to test");
    FieldTip(t, "compare", "==, !=, <, >, <= or >=");
    FieldTip(t, "value", "A literal, or {\"variable\": key} for another variable's value");
}

void If::Reflect(TypeBuilder<If>& t) {
    t.Base<Condition>();
    CommandInfo(t, "Flow", "If",
                "Runs the commands up to the next Else If, Else or End when the comparison holds.");
}

void ElseIf::OnEnter() {
    Block* block = parentBlock();
    if (block && !block->reachedBySkip()) {
        // The branch above ran to its end: the rest of the If is skipped.
        Continue(block->FindClosing(commandIndex(), true));
        return;
    }
    // No branch above has run, so this condition gets its turn. If it fails, it marks a new skip
    // for the next branch.
    EvaluateAndContinue();
}

void ElseIf::Reflect(TypeBuilder<ElseIf>& t) {
    t.Base<Condition>();
    CommandInfo(
        t, "Flow", "Else If",
        "Runs the commands up to the next Else If, Else or End when no branch above ran and the comparison "
        "holds.");
}

void Else::OnEnter() {
    Block* block = parentBlock();
    // Reached from the branch above, Else jumps over its own commands to the End. Reached by a
    // skip, it falls through into them.
    if (block && !block->reachedBySkip()) {
        Continue(block->FindClosing(commandIndex(), true));
        return;
    }
    Continue();
}

void Else::Reflect(TypeBuilder<Else>& t) {
    t.Base<Command>();
    CommandInfo(t, "Flow", "Else", "Runs the commands up to the End when no branch above ran.");
}

void End::Reflect(TypeBuilder<End>& t) {
    t.Base<Command>();
    CommandInfo(t, "Flow", "End", "Closes an If.");
}

}  // namespace engine
