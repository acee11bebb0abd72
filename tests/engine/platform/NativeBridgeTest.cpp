// The native bridge: values of every kind cross unchanged, faults are logged by name and give null,
// plugin objects keep their own state, proxies called from a plugin's thread reach the main thread
// through the queue, and every engine gets the plugins of the registered modules and no others.
#include <gtest/gtest.h>

#include <thread>

#include "engine/platform/NativeBridge.h"
#include "tests/support/World.h"

namespace engine::testing {
namespace {

// Drives the bridge from both sides: each test registers fake plugin classes on the current
// NativeBridge, then calls them by class and method name as game code would. Arguments and results
// travel as NativeValue, and a call has to match the declared parameter types before the plugin's
// lambda runs. Results come back to the caller directly, while callbacks go through a NativeProxy
// and, where they touch game state, through the engine's main-thread queue. The bridge belongs to
// the engine inside World, so a World has to exist before anything is registered or called.
constexpr const char* kPlugin = "com.example.test.Echo";

// Each call allocates a new total, and the lambda's shared_ptr keeps it alive as long as the
// method exists. Two counters therefore share nothing, even though their class name is the same.
std::shared_ptr<NativeObject> MakeCounter() {
    auto counter = std::make_shared<NativeObject>("com.example.test.Counter");
    auto total = std::make_shared<std::int64_t>(0);
    // The captured pointer is const inside the lambda but the number it points to is not, so the
    // sum carries over from call to call.
    counter->Method("Add", {NativeType::Long}, [total](const NativeArgs& args) {
        *total += args[0].asLong();
        return NativeValue(*total);
    });
    return counter;
}

// Sends each value through a method that returns its argument and compares the result with what
// was sent. The log must stay empty at the end, so a value that crosses with a complaint fails
// too.
TEST(NativeBridge, ValuesOfEveryKindArriveAndReturnUnchanged) {
    World world;
    const auto object = MakeCounter();
    const auto proxy = std::make_shared<NativeProxy>("com.example.test.Listener");
    struct Case {
        NativeType parameter;
        NativeValue value;
    };
    const Case cases[] = {
        {NativeType::String, "text with ünïcode"},
        {NativeType::String, nullptr},  // a null reference where a string goes
        {NativeType::Int, -7},
        {NativeType::Long, std::int64_t{1} << 40},
        {NativeType::Float, 0.1f},
        {NativeType::Double, 0.1},
        {NativeType::Bool, true},
        {NativeType::Object, object},
        {NativeType::Object, nullptr},
        {NativeType::Proxy, proxy},
    };
    NativeObject& echo = NativeBridge::Current()->RegisterClass(kPlugin);
    for (const Case& c : cases) {
        // Echo is registered again for every case with that case's parameter type. The test relies
        // on the newest registration being the one that accepts the call, as an int would not
        // match the string parameter of the case before it.
        echo.Method("Echo", {c.parameter}, [](const NativeArgs& args) { return args[0]; });
        const NativeValue back = NativeBridge::CallStatic(kPlugin, "Echo", {c.value});
        SCOPED_TRACE(NativeTypeName(c.parameter));
        // Compared with the type of the value sent, not of the parameter: a null passed where a
        // string goes must come back as null, not as an empty string.
        ASSERT_EQ(back.type(), c.value.type());
        // Every accessor is read on both values whatever their type, so the ones that don't fit
        // must agree as well. For proxies, equality means the same object, not an equal copy.
        EXPECT_EQ(back.asString(), c.value.asString());
        EXPECT_EQ(back.asInt(), c.value.asInt());
        EXPECT_EQ(back.asLong(), c.value.asLong());
        EXPECT_EQ(back.asFloat(), c.value.asFloat());
        EXPECT_EQ(back.asDouble(), c.value.asDouble());
        EXPECT_EQ(back.asBool(), c.value.asBool());
        EXPECT_EQ(back.asObject(), c.value.asObject());
        EXPECT_EQ(back.asProxy(), c.value.asProxy());
    }
    EXPECT_TRUE(world.log().Entries().empty());
}

// Each faulty call must return null and log exactly one error that names what went wrong. Types
// are matched strictly: a long holding 1 is refused where an int goes, and null, which a string
// parameter accepts, is refused for an int.
TEST(NativeBridge, FaultsAreLoggedByNameAndGiveNullWithoutRunningThePlugin) {
    World world;
    // Counts runs of Show only. The calls to it with wrong arguments must be stopped before its
    // body, so this is still 0 at the end, whereas Crash does run and throws.
    int runs = 0;
    NativeBridge::Current()
        ->RegisterClass(kPlugin)
        .Method("Show", {NativeType::String, NativeType::Int},
                [&runs](const NativeArgs&) {
                    ++runs;
                    return NativeValue(1);
                })
        .Method("Crash", {},
                [](const NativeArgs&) -> NativeValue { throw std::runtime_error("plugin fault"); })
        .Method("MakeCounter", {}, [](const NativeArgs&) { return NativeValue(MakeCounter()); });
    // The unknown-method case needs a live object to call, so that the error comes from the method
    // name and not from a null target.
    const NativeValue counter = NativeBridge::CallStatic(kPlugin, "MakeCounter");
    ASSERT_TRUE(counter.is(NativeType::Object));

    struct Case {
        const char* name;
        std::function<NativeValue()> call;
        std::vector<std::string> logged;  // fragments of the one error
    };
    const Case cases[] = {
        {"unknown class",
         [] {
             return NativeBridge::CallStatic("com.example.Missing", "Show", {"a", 1});
         },
         {"com.example.Missing", "Show"}},
        {"unknown static method",
         [] {
             return NativeBridge::CallStatic(kPlugin, "Hide", {"a", 1});
         },
         {kPlugin, "Hide"}},
        {"too few arguments",
         [] { return NativeBridge::CallStatic(kPlugin, "Show", {"a"}); },
         {"Show", "(string, int)", "(string)"}},
        {"an int where a string goes",
         [] {
             return NativeBridge::CallStatic(kPlugin, "Show", {2, 1});
         },
         {"(int, int)"}},
        {"a long where an int goes",
         [] {
             return NativeBridge::CallStatic(kPlugin, "Show", {"a", std::int64_t{1}});
         },
         {"(string, long)"}},
        {"null where an int goes",
         [] {
             return NativeBridge::CallStatic(kPlugin, "Show", {"a", nullptr});
         },
         {"(string, null)"}},
        {"the plugin throws",
         [] { return NativeBridge::CallStatic(kPlugin, "Crash"); },
         {"Crash", "plugin fault"}},
        {"unknown instance method",
         [&counter] { return NativeBridge::Call(counter, "Reset"); },
         {"com.example.test.Counter", "Reset"}},
        {"call on null",
         [] { return NativeBridge::Call(nullptr, "Add", {std::int64_t{1}}); },
         {"Add", "null"}},
        {"call on a string",
         [] { return NativeBridge::Call("handle", "Add", {std::int64_t{1}}); },
         {"Add", "string"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without clearing, errors of earlier cases would add to the count of one and could supply
        // the fragments looked for.
        world.log().Clear();
        EXPECT_TRUE(c.call().isNull());
        ASSERT_EQ(world.log().Count(LogLevel::Error), 1u);
        for (const std::string& fragment : c.logged) {
            EXPECT_TRUE(world.log().Contains(fragment, LogLevel::Error)) << fragment;
        }
    }
    EXPECT_EQ(runs, 0);
}

// Interleaves two counters: the first goes 5, then 5 + 2 = 7, and the second must still start from
// zero and give 1.
TEST(NativeBridge, PluginObjectsKeepTheirOwnState) {
    World world;
    NativeBridge::Current()->RegisterClass(kPlugin).Method(
        "MakeCounter", {}, [](const NativeArgs&) { return NativeValue(MakeCounter()); });
    const NativeValue first = NativeBridge::CallStatic(kPlugin, "MakeCounter");
    const NativeValue second = NativeBridge::CallStatic(kPlugin, "MakeCounter");
    NativeBridge::Call(first, "Add", {std::int64_t{5}});
    EXPECT_EQ(NativeBridge::Call(first, "Add", {std::int64_t{2}}).asLong(), 7);
    EXPECT_EQ(NativeBridge::Call(second, "Add", {std::int64_t{1}}).asLong(), 1);
}

// Follows one callback over two threads: Load starts the worker, the worker invokes the listener,
// the listener posts a task, and the next step of the world runs that task on the main thread.
TEST(NativeBridge, ACallbackFromThePluginsThreadReachesGameStateThroughTheMainThreadQueue) {
    World world;
    // The plugin answers a load on a thread of its own, as phone plugins do.
    std::thread worker;
    NativeBridge::Current()->RegisterClass(kPlugin).Method(
        "Load", {NativeType::String, NativeType::Proxy}, [&worker](const NativeArgs& args) {
            std::shared_ptr<NativeProxy> listener = args[1].asProxy();
            // The thread can outlive the call to Load, so it holds its own copies of the listener
            // and the id instead of referring to args.
            worker = std::thread([listener, id = args[0].asString()] {
                listener->Invoke("onAdLoaded", {id});
                listener->Invoke("onAdVanished", {id});  // not part of the interface
            });
            return NativeValue();
        });

    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> loaded;  // game state: touched on the main thread only
    bool handledOnMainThread = false;
    MainThreadQueue& queue = world.engine().mainThread();
    auto listener = std::make_shared<NativeProxy>("com.example.test.Listener");
    listener->Method("onAdLoaded", {NativeType::String}, [&](const NativeArgs& args) {
        // This handler runs on the worker's thread, so it only posts. The id is copied because the
        // task runs after args is gone; the game state is captured by reference and touched only
        // when the task runs.
        queue.Post([&, id = args[0].asString()] {
            handledOnMainThread = std::this_thread::get_id() == mainThread;
            loaded.push_back(id);
        });
        return NativeValue();
    });

    NativeBridge::CallStatic(kPlugin, "Load", {"banner", listener});
    // Joining first makes the next checks free of races: both callbacks have finished, yet loaded
    // is still empty because nothing has drained the queue.
    worker.join();
    EXPECT_TRUE(loaded.empty());
    EXPECT_TRUE(world.log().Contains("onAdVanished", LogLevel::Error));
    world.Step();
    EXPECT_EQ(loaded, std::vector<std::string>{"banner"});
    EXPECT_TRUE(handledOnMainThread);
}

// A module's function is registered once and runs for each engine made afterwards, so it must be
// registered before the first World. Classes added by hand belong to one engine only.
TEST(NativeBridge, EveryEngineHasTheModulesPluginsAndNoneLeftByAnEarlierOne) {
    Engine::RegisterModule("test.nativeBridge", [](Engine& engine) {
        engine.Service<NativeBridge>()
            .RegisterClass("com.example.test.Module")
            .Method("Ping", {}, [](const NativeArgs&) { return NativeValue("pong"); });
    });
    {
        // The inner scope destroys this world before the next is made, so the second engine starts
        // after the first has ended.
        World world;
        NativeBridge::Current()->RegisterClass(kPlugin);
        EXPECT_EQ(NativeBridge::CallStatic("com.example.test.Module", "Ping").asString(), "pong");
    }
    World world;
    EXPECT_NE(NativeBridge::Current()->FindClass("com.example.test.Module"), nullptr);
    // The class registered by hand in the first world must be gone, while the module's class was
    // added anew.
    EXPECT_EQ(NativeBridge::Current()->FindClass(kPlugin), nullptr);
}

}  // namespace
}  // namespace engine::testing
