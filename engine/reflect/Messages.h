// Calls by name: a method of one object (bindings, animation events, tween callbacks), a message to
// every component of a game object, and delayed calls. A missing method is not an error for a
// message (components without it ignore it); for a direct call the caller learns it was not found.
// Exceptions thrown by the method are caught here and logged with object, component and method.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/Arg.h"

namespace engine {

class GameObject;
class Behaviour;
template <typename T>
class TypeBuilder;

enum class CallResult { Called, NoSuchMethod, NoTarget };

// Calls `method` on `target` (a component or a game object) with `arg` converted to what the
// method takes (a method without a parameter ignores the argument).
CallResult CallMethod(Object* target, std::string_view method, const Arg& arg = {});

// Delivers `method` to every component of `object` that has it; returns how many received it.
int SendMessage(GameObject* object, std::string_view method, const Arg& arg = {});

// Calls `method` on `target` after `delay` seconds, if the target still exists then.
void Invoke(Behaviour* target, std::string method, double delay);
// Cancels the target's pending Invoke calls of that method (all of them when empty).
void CancelInvoke(Behaviour* target, std::string_view method = {});
bool IsInvoking(Behaviour* target, std::string_view method = {});

// A persistent call set up in a scene file or in code: a method by name on a target, with one
// argument. Button clicks and similar events hold lists of these.
struct EventBinding {
    Ref<Object> target;
    std::string method;
    Arg arg;

    static void Reflect(TypeBuilder<EventBinding>& type);
};

// Calls each binding in order; a binding whose target is gone or has no such method is logged.
void InvokeBindings(const std::vector<EventBinding>& bindings, std::string_view eventName);

}  // namespace engine
