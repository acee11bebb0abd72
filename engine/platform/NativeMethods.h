// engine::NativeMethods: the table of methods behind every callable thing of the native bridge (a
// registered class's static methods, a plugin object, a game-side proxy): methods by name with
// their parameter kinds, checked before a method runs, the way a phone's native layer refuses a
// call whose signature does not match. Faults are logged as errors naming the owner and the method,
// and the call gives null; nothing is thrown back to the caller.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/platform/NativeValue.h"

namespace engine {

class NativeMethods {
public:
    using Function = std::function<NativeValue(const NativeArgs& args)>;

    // `name` is the class or interface name; `label` says what the owner is in messages
    // ("class", "object of class", "proxy of").
    NativeMethods(std::string name, std::string label);
    NativeMethods(const NativeMethods&) = delete;
    NativeMethods& operator=(const NativeMethods&) = delete;
    virtual ~NativeMethods() = default;

    const std::string& name() const { return name_; }

    // Adds (or replaces) a method. Null is accepted where a string, an object or a proxy is
    // expected, as the phone passes a null reference; every other kind must match exactly.
    NativeMethods& Method(std::string method, std::vector<NativeType> parameters, Function function);
    bool HasMethod(std::string_view method) const;

    // Runs the method; null (logged) when it is unknown, the arguments do not fit, or it throws.
    NativeValue Invoke(std::string_view method, const NativeArgs& args) const;

private:
    struct Entry {
        std::vector<NativeType> parameters;
        Function function;
    };
    static bool Accepts(NativeType parameter, NativeType argument);

    std::string name_;
    std::string label_;
    std::unordered_map<std::string, Entry> methods_;
};

}  // namespace engine
