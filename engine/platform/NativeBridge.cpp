// The per-engine class table of the native bridge and the calls through it.
#include "engine/platform/NativeBridge.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {

// Finds plugin classes by name in the current engine's table and forwards calls to them.
// RegisterClass fills the table; CallStatic looks its target up there, while Call takes the target
// from the value itself. Both end in the target's own argument check and give a null value when
// there is no target.
NativeBridge* NativeBridge::Current() {
    Engine* engine = Engine::TryCurrent();
    return engine ? &engine->Service<NativeBridge>() : nullptr;
}

NativeObject& NativeBridge::RegisterClass(std::string className) {
    auto made = std::make_shared<NativeObject>(className, "class");
    // Taken before the pointer is moved into the map. The map then owns the object, so the
    // reference may dangle once the same name is registered again.
    NativeObject& registered = *made;
    classes_[std::move(className)] = std::move(made);
    return registered;
}

std::shared_ptr<NativeObject> NativeBridge::Find(std::string_view className) const {
    auto found = classes_.find(std::string(className));
    return found == classes_.end() ? nullptr : found->second;
}

NativeValue NativeBridge::CallStatic(std::string_view className, std::string_view method,
                                     const NativeArgs& args) {
    NativeBridge* bridge = Current();
    // Held for the call: a plugin method may register its class again while it runs.
    std::shared_ptr<NativeObject> registered = bridge ? bridge->Find(className) : nullptr;
    if (!registered) {
        Debug::LogError(Str("native bridge: no class \"", className, "\" is registered (call of \"", method,
                            "\"); is its plugin installed?"));
        return {};
    }
    return registered->Call(method, args);
}

NativeValue NativeBridge::Call(const NativeValue& object, std::string_view method, const NativeArgs& args) {
    // Any other kind, a proxy included, gives a null pointer here. The copied pointer keeps the
    // object alive during the call.
    std::shared_ptr<NativeObject> target = object.asObject();
    if (!target) {
        Debug::LogError(
            Str("native bridge: call of \"", method, "\" on ", object.typeName(), ", not on an object"));
        return {};
    }
    return target->Call(method, args);
}

}  // namespace engine
