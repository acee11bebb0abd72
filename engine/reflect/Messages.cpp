// By-name calls through the type registry, and the argument conversions they use.
#include "engine/reflect/Messages.h"

#include <charconv>
#include <exception>

#include "engine/core/Core.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

// Turns a method name and one loosely typed argument into a real call. CallMethod and SendMessage
// both end in CallFound, which looks up the target's registered type, steps the pointer to the
// class that declared the method and runs the stored invoker; that invoker converts the argument
// with the To functions here. Invoke defers a CallMethod through the engine's timers, and
// CancelInvoke and IsInvoking find it again by target and method name. InvokeBindings sends a
// stored list of calls through CallMethod and logs those that find no target or no method.
const char* ArgKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None:
            return "none";
        case ArgKind::String:
            return "string";
        case ArgKind::Int:
            return "int";
        case ArgKind::Float:
            return "float";
        case ArgKind::Bool:
            return "bool";
        case ArgKind::Object:
            return "object";
    }
    return "?";
}

std::string ArgToString(const Arg& arg) {
    switch (KindOf(arg)) {
        case ArgKind::None:
            return "";
        case ArgKind::String:
            return std::get<std::string>(arg);
        case ArgKind::Int:
            return std::to_string(std::get<int>(arg));
        case ArgKind::Float:
            return Str(std::get<float>(arg));
        case ArgKind::Bool:
            return std::get<bool>(arg) ? "true" : "false";
        case ArgKind::Object: {
            const auto& ref = std::get<Ref<Object>>(arg);
            return ref ? ref->name() : "null";
        }
    }
    return "";
}

namespace method_detail {

// Cannot fail, since each kind of argument has a text form, so it needs no method name for a log
// line.
bool ToString(const Arg& arg, std::string* out) {
    *out = ArgToString(arg);
    return true;
}

// Succeeds only when the whole text was used. For an int, "12" passes, while "2.5" stops at the
// dot and "12px" at the p; empty text, a leading space and a leading plus are refused too. After
// such a partial parse *out already holds 2 or 12, so go by the return value.
template <typename N>
bool ParseNumber(const std::string& text, N* out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, *out);
    return ec == std::errc() && ptr == end;
}

// Numbers from any argument: other numbers convert (a float to int truncates), a bool is 0 or 1,
// nothing is 0, and text must be the whole number; anything else is logged as `what` it is not.
template <typename N>
bool ToNumber(const Arg& arg, N* out, std::string_view method, const char* what) {
    switch (KindOf(arg)) {
        case ArgKind::None:
            *out = 0;
            return true;
        case ArgKind::Int:
            *out = static_cast<N>(std::get<int>(arg));
            return true;
        case ArgKind::Float:
            *out = static_cast<N>(std::get<float>(arg));
            return true;
        case ArgKind::Bool:
            *out = std::get<bool>(arg) ? 1 : 0;
            return true;
        case ArgKind::String:
            if (ParseNumber(std::get<std::string>(arg), out)) return true;
            break;
        case ArgKind::Object:
            break;
    }
    Debug::LogError(Str("call ", method, ": argument '", ArgToString(arg), "' is not ", what));
    return false;
}

bool ToInt(const Arg& arg, int* out, std::string_view method) {
    return ToNumber(arg, out, method, "a whole number");
}

bool ToFloat(const Arg& arg, float* out, std::string_view method) {
    return ToNumber(arg, out, method, "a number");
}

// Nothing is false and a number is true when it is not zero, so 0.5 is true here although it
// truncates to 0 as an int. Text must match one of the six spellings exactly: "TRUE" or "2" is
// logged and refused.
bool ToBool(const Arg& arg, bool* out, std::string_view method) {
    switch (KindOf(arg)) {
        case ArgKind::None:
            *out = false;
            return true;
        case ArgKind::Int:
            *out = std::get<int>(arg) != 0;
            return true;
        case ArgKind::Float:
            *out = std::get<float>(arg) != 0;
            return true;
        case ArgKind::Bool:
            *out = std::get<bool>(arg);
            return true;
        case ArgKind::String: {
            const auto& s = std::get<std::string>(arg);
            if (s == "true" || s == "True" || s == "1") {
                *out = true;
                return true;
            }
            if (s == "false" || s == "False" || s == "0") {
                *out = false;
                return true;
            }
            break;
        }
        case ArgKind::Object:
            break;
    }
    Debug::LogError(Str("call ", method, ": argument '", ArgToString(arg), "' is not true or false"));
    return false;
}

// Gives null both for an empty reference and for an argument of another kind; neither is logged.
Object* ToObject(const Arg& arg) {
    if (const auto* ref = std::get_if<Ref<Object>>(&arg)) return ref->get();
    return nullptr;
}

}  // namespace method_detail

namespace {

// Name for log lines: a component named by its type "Door" on the object "Gate" gives "Gate/Door",
// another object its own name, and null gives "?".
std::string Describe(Object* target) {
    if (auto* component = dynamic_cast<Component*>(target)) {
        return Str(component->gameObject() ? component->gameObject()->name() : std::string("?"), "/",
                   component->TypeName());
    }
    return target ? target->name() : std::string("?");
}

// True means the method was found, not that it finished: an exception, or an argument that would
// not convert, is logged and still counts as called. The lookup starts at the object's exact
// class, so an unregistered class finds nothing even if its base is registered.
bool CallFound(Object* target, std::string_view method, const Arg& arg) {
    const TypeInfo* type = TypeRegistry::TypeOf(*target);
    if (!type || !type->fromObject) return false;
    void* object = type->fromObject(target);
    // Moves `object` to the base that declared the method, which is the pointer its invoker
    // expects.
    const MethodInfo* info = type->FindMethod(method, &object);
    if (!info) return false;
    try {
        info->invoke(object, arg);
    } catch (const std::exception& e) {
        Debug::LogError(Str("exception in ", Describe(target), ".", method, ": ", e.what()));
    } catch (...) {
        Debug::LogError(Str("exception in ", Describe(target), ".", method, ": unknown exception"));
    }
    return true;
}

}  // namespace

CallResult CallMethod(Object* target, std::string_view method, const Arg& arg) {
    if (!target || target->IsDestroyed()) return CallResult::NoTarget;
    return CallFound(target, method, arg) ? CallResult::Called : CallResult::NoSuchMethod;
}

int SendMessage(GameObject* object, std::string_view method, const Arg& arg) {
    if (!object || object->IsDestroyed()) return 0;
    // A receiver may add or destroy components: call through a snapshot of handles.
    std::vector<Ref<Component>> receivers;
    for (const auto& component : object->components()) receivers.emplace_back(component.get());
    int received = 0;
    for (auto& receiver : receivers) {
        // The handle is tested again just before its call, because an earlier receiver may have
        // destroyed this component. Components added during the message are not in the snapshot
        // and do not receive it.
        if (receiver && CallFound(receiver.get(), method, arg)) ++received;
    }
    return received;
}

void Invoke(Behaviour* target, std::string method, double delay) {
    if (!target || target->IsDestroyed()) return;
    Ref<Behaviour> weak = target;
    // A separate copy, because `method` is moved into the callback while the timer still needs the
    // name as its label.
    std::string label = method;
    Engine::Current().After(
        delay,
        [weak, method = std::move(method)] {
            if (!weak) return;
            // No argument is passed, so a method that takes one gets the converted empty value: 0,
            // false, empty text or null. A target destroyed in the meantime is dropped silently;
            // only a missing method is logged.
            if (CallMethod(weak.get(), method) == CallResult::NoSuchMethod) {
                Debug::LogError(Str("Invoke: ", Describe(weak.get()), " has no method '", method, "'"));
            }
        },
        target, std::move(label));
}

void CancelInvoke(Behaviour* target, std::string_view method) {
    // With no engine running there are no timers to cancel, so this does nothing, and IsInvoking
    // answers false.
    if (Engine* engine = Engine::TryCurrent()) engine->CancelTimers(target, method);
}

bool IsInvoking(Behaviour* target, std::string_view method) {
    Engine* engine = Engine::TryCurrent();
    return engine && engine->HasTimer(target, method);
}

void EventBinding::Reflect(TypeBuilder<EventBinding>& type) {
    type.Field("target", &EventBinding::target)
        .Field("method", &EventBinding::method)
        .Field("arg", &EventBinding::arg);
}

void InvokeBindings(const std::vector<EventBinding>& bindings, std::string_view eventName) {
    for (const EventBinding& binding : bindings) {
        // A failed binding does not stop the ones after it. A lost target is only a warning, while
        // a missing method is an error.
        switch (CallMethod(binding.target.get(), binding.method, binding.arg)) {
            case CallResult::Called:
                break;
            case CallResult::NoTarget:
                Debug::LogWarning(Str(eventName, ": the target of '", binding.method, "' is gone"));
                break;
            case CallResult::NoSuchMethod:
                Debug::LogError(Str(eventName, ": ", Describe(binding.target.get()), " has no method '",
                                    binding.method, "'"));
                break;
        }
    }
}

}  // namespace engine
