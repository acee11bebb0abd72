// engine::Arg: the one argument a by-name call carries (a message, a button binding, an animation
// event, a tween callback): nothing, a string, an int, a float, a bool or an object.
#pragma once

#include <string>
#include <variant>

#include "engine/core/Ref.h"

namespace engine {

using Arg = std::variant<std::monostate, std::string, int, float, bool, Ref<Object>>;

enum class ArgKind { None, String, Int, Float, Bool, Object };

inline ArgKind KindOf(const Arg& arg) {
    return static_cast<ArgKind>(arg.index());
}
const char* ArgKindName(ArgKind kind);
std::string ArgToString(const Arg& arg);

}  // namespace engine
