// Checked calls by name; see NativeMethods.h.
#include "engine/platform/NativeMethods.h"

#include <exception>

#include "engine/core/Debug.h"

namespace engine {

// Keeps a table of functions by name and runs one only after its arguments pass a check. Method
// fills the table and returns the object so that additions can be chained; Invoke looks the name
// up, compares the arguments through Accepts and calls the function. An unknown name, a misfit and
// an exception each end in a logged error and a null value.
NativeMethods::NativeMethods(std::string name, std::string label)
    : name_(std::move(name)), label_(std::move(label)) {}

NativeMethods& NativeMethods::Method(std::string method, std::vector<NativeType> parameters,
                                     Function function) {
    methods_[std::move(method)] = Entry{std::move(parameters), std::move(function)};
    return *this;
}

bool NativeMethods::HasMethod(std::string_view method) const {
    return methods_.contains(std::string(method));
}

bool NativeMethods::Accepts(NativeType parameter, NativeType argument) {
    if (parameter == argument || parameter == NativeType::Any) return true;
    // Numbers are not widened: an Int passed for a Long is refused, and so is Null for an Int or a
    // Bool.
    const bool reference =
        parameter == NativeType::String || parameter == NativeType::Object || parameter == NativeType::Proxy;
    return reference && argument == NativeType::Null;
}

NativeValue NativeMethods::Invoke(std::string_view method, const NativeArgs& args) const {
    auto found = methods_.find(std::string(method));
    // An entry holding an empty function counts as missing, since calling it would throw.
    if (found == methods_.end() || !found->second.function) {
        Debug::LogError(Str("native bridge: ", label_, " \"", name_, "\" has no method \"", method, "\""));
        return {};
    }
    const Entry& entry = found->second;
    // The counts are compared first because the loop indexes both lists with i: two parameters and
    // three arguments skip it entirely.
    bool fits = entry.parameters.size() == args.size();
    for (std::size_t i = 0; fits && i < args.size(); ++i) fits = Accepts(entry.parameters[i], args[i].type());
    if (!fits) {
        Debug::LogError(Str("native bridge: ", name_, ".", method, " takes ",
                            NativeTypeList(entry.parameters), ", was called with ", NativeTypeList(args)));
        return {};
    }
    try {
        return entry.function(args);
    } catch (const std::exception& e) {
        Debug::LogError(Str("native bridge: ", name_, ".", method, " failed: ", e.what()));
    } catch (...) {
        Debug::LogError(Str("native bridge: ", name_, ".", method, " failed: unknown exception"));
    }
    return {};
}

}  // namespace engine
