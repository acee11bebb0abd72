// engine::NativeBridge: how the game reaches native plugins (ads, analytics, store channel, native
// dialogs) with the same call forms a phone build uses: named classes with static methods, plugin
// objects with instance methods, both called by name with a list of NativeValue arguments and
// returning one, and proxies through which a plugin calls back into a game-side listener by method
// name. On the desktop, stand-ins register their classes behind the same names (plugins/).
//
// Each engine has its own table of classes, filled by the plugins' engine modules, so every test's
// fresh engine starts with the plugins registered and nothing else. A call to a class or method
// that is not registered is logged as an error naming it and gives null; it never crashes.
//
// Threads: calls into plugins are made on the main thread. A plugin may call a proxy from a thread
// of its own, and the proxy's handler then runs on that thread: the handler must not touch scene or
// game state, only post the work to the main-thread queue (take Engine::mainThread() on the main
// thread when making the proxy), which runs it at the next drain of the frame loop. A proxy's
// method table must be complete before the proxy is handed to a plugin; it is only read afterwards.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/platform/NativeMethods.h"
#include "engine/platform/NativeValue.h"

namespace engine {

class Engine;

// An object living on the plugin side, made by a plugin and handed to the game as a result; a
// registered class is one too, whose methods are the class's static methods.
class NativeObject : public NativeMethods {
public:
    explicit NativeObject(std::string className, std::string label = "object of class")
        : NativeMethods(std::move(className), std::move(label)) {}
    const std::string& className() const { return name(); }
    NativeValue Call(std::string_view method, const NativeArgs& args = {}) const {
        return Invoke(method, args);
    }
};

// A game-side listener that a plugin calls back by method name, made by the game and passed to a
// plugin as an argument. May be invoked from any thread (see above).
class NativeProxy : public NativeMethods {
public:
    explicit NativeProxy(std::string interfaceName) : NativeMethods(std::move(interfaceName), "proxy of") {}
    const std::string& interfaceName() const { return name(); }
};

class NativeBridge {
public:
    // The current engine's bridge; null when no engine is running.
    static NativeBridge* Current();

    // Plugin side: registers a class (replacing one of the same name) and returns it for its
    // static methods to be added.
    NativeObject& RegisterClass(std::string className);
    const NativeObject* FindClass(std::string_view className) const { return Find(className).get(); }

    // Game side, on the main thread.
    static NativeValue CallStatic(std::string_view className, std::string_view method,
                                  const NativeArgs& args = {});
    // An instance method of a plugin object handed out earlier; a value that is not an object is
    // logged and gives null.
    static NativeValue Call(const NativeValue& object, std::string_view method, const NativeArgs& args = {});

private:
    std::shared_ptr<NativeObject> Find(std::string_view className) const;

    std::unordered_map<std::string, std::shared_ptr<NativeObject>> classes_;
};

}  // namespace engine
