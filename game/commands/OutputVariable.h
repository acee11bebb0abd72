// The output fields of the game's commands stand for flowchart variables: a command stores its
// result only into a variable it found, never into the field's own literal, so a missing or
// misspelt variable changes nothing. WritableVariable says whether the field can be written and,
// when not, logs why with the command's place in its flowchart.
#pragma once

#include <string_view>

#include "engine/core/Debug.h"
#include "engine/flow/Command.h"
#include "engine/flow/VariableData.h"

namespace game {

template <typename T>
bool WritableVariable(const engine::VariableData<T>& data, const engine::Command& command,
                      std::string_view field) {
    if (data.boundVariable()) return true;
    std::string kind = engine::VariableTypeName(engine::VariableTypeOf<T>());
    engine::Debug::LogWarning(engine::Str(
        command.Where(), ": field \"", field, "\" ",
        data.referencesVariable()
            ? engine::Str("names \"", data.variable, "\", which is no ", kind, " variable of the flowchart")
            : engine::Str("refers to no ", kind, " variable"),
        "; nothing is stored"));
    return false;
}

}  // namespace game
