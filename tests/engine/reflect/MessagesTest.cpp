// Calls by name: messages to every component, argument conversion, delayed calls.
#include <gtest/gtest.h>

#include "engine/reflect/Messages.h"
#include "engine/reflect/TypeBuilder.h"
#include "tests/support/World.h"

namespace engine::testing {
namespace {

// Records each call as a string in heard, so a test sees both which method ran and what its
// argument became. SendMessage offers a name to an object's components and returns how many took
// it, CallMethod aims at one component and returns a result code, and Invoke waits for the World
// to step time forward. Failures inside a call show up in the world's log, which the tests count
// or search. The last two tests turn to copying object references and to looking up enums and
// classes by name.
struct Listener : Behaviour {
    std::vector<std::string> heard;
    void Ping() { heard.push_back("Ping"); }
    void Say(const std::string& text) { heard.push_back("Say:" + text); }
    void Count(int n) { heard.push_back("Count:" + std::to_string(n)); }
    void Scale(float f) { heard.push_back("Scale:" + Str(f)); }
    void Toggle(bool b) { heard.push_back(b ? "Toggle:on" : "Toggle:off"); }
    // Leaves nothing in heard; its only trace is the logged exception, which the destroyed-object
    // test relies on.
    void Fail() { throw std::runtime_error("listener broke"); }
    // The strings are the names callers use, matched to members here.
    static void Reflect(TypeBuilder<Listener>& t) {
        t.Base<Behaviour>()
            .Method("Ping", &Listener::Ping)
            .Method("Say", &Listener::Say)
            .Method("Count", &Listener::Count)
            .Method("Scale", &Listener::Scale)
            .Method("Toggle", &Listener::Toggle)
            .Method("Fail", &Listener::Fail);
    }
};

// Lists no methods of its own, so a message reaches it only if lookup climbs from Echo to
// Listener.
struct Echo : Listener {
    static void Reflect(TypeBuilder<Echo>& t) { t.Base<Listener>(); }
};

struct Deaf : Behaviour {};

class MessagesTest : public ::testing::Test {
protected:
    MessagesTest() {
        TypeRegistry::Register<Listener>("Listener");
        TypeRegistry::Register<Echo>("Echo");
    }
    World world;
};

TEST_F(MessagesTest, SendMessageReachesStringAndNoArgumentMethodsAndIgnoresTheRest) {
    GameObject* object = GameObject::Create("Target");
    auto* listener = object->AddComponent<Listener>();
    auto* echo = object->AddComponent<Echo>();  // inherits the methods through its base
    object->AddComponent<Deaf>();               // not registered: ignores every message

    // The count is of components that ran the method: Listener and Echo, hence 2. A method without
    // parameters still runs when an argument is sent, and the argument is dropped.
    EXPECT_EQ(SendMessage(object, "Say", std::string("hello")), 2);
    EXPECT_EQ(SendMessage(object, "Ping", std::string("ignored argument")), 2);
    EXPECT_EQ(SendMessage(object, "Ping"), 2);
    EXPECT_EQ(SendMessage(object, "NoSuchMethod", std::string("x")), 0);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"Say:hello", "Ping", "Ping"}));
    EXPECT_EQ(echo->heard, listener->heard);
    EXPECT_EQ(world.log().Count(LogLevel::Error), 0u);  // nobody receiving is not an error
}

TEST_F(MessagesTest, ArgumentsAreConvertedLocaleFreeOrRefused) {
    GameObject* object = GameObject::Create("Target");
    auto* listener = object->AddComponent<Listener>();
    struct Case {
        const char* method;
        Arg arg;
        const char* heard;  // null: refused with a logged error
    };
    // Text must convert as a whole, so "4x" is refused, not read as 4. The decimal mark is a point
    // whatever the locale, so "0,5" is refused too. Numbers also convert the other way: 0 becomes
    // false and 3 becomes "3".
    const Case cases[] = {
        {"Count", std::string("42"), "Count:42"},
        {"Count", 7, "Count:7"},
        {"Count", std::string("4x"), nullptr},
        {"Scale", std::string("0.5"), "Scale:0.5"},
        {"Scale", std::string("0,5"), nullptr},
        {"Toggle", std::string("true"), "Toggle:on"},
        {"Toggle", 0, "Toggle:off"},
        {"Toggle", std::string("maybe"), nullptr},
        {"Say", 3, "Say:3"},
    };
    for (const Case& c : cases) {
        // Both records accumulate, so without clearing them the second refused case would count
        // two errors, not one.
        listener->heard.clear();
        world.log().Clear();
        // Called means the method was found, even when its argument was refused and the body never
        // ran; only the log tells the two apart.
        EXPECT_EQ(CallMethod(listener, c.method, c.arg), CallResult::Called);
        if (c.heard) {
            EXPECT_EQ(listener->heard, std::vector<std::string>{c.heard}) << c.method;
        } else {
            EXPECT_TRUE(listener->heard.empty()) << c.method;
            EXPECT_EQ(world.log().Count(LogLevel::Error), 1u) << c.method;
        }
    }
    EXPECT_EQ(CallMethod(listener, "Missing"), CallResult::NoSuchMethod);
    EXPECT_EQ(CallMethod(nullptr, "Ping"), CallResult::NoTarget);
}

TEST_F(MessagesTest, AnExceptionInACalledMethodIsLogged) {
    auto* listener = GameObject::Create("Target")->AddComponent<Listener>();
    EXPECT_EQ(CallMethod(listener, "Fail"), CallResult::Called);
    // The exception stops at CallMethod, and the log names the object, the class and the method.
    EXPECT_TRUE(world.log().Contains("exception in Target/Listener.Fail: listener broke", LogLevel::Error));
}

TEST_F(MessagesTest, InvokeRunsAfterItsDelayAndCanBeCancelled) {
    auto* listener = GameObject::Create("Target")->AddComponent<Listener>();
    world.Step();
    // Two calls to the same method wait side by side. After 0.3 s only the 0.25 s one has run;
    // cancelling drops the other, so stepping on to 0.8 s, past its 0.5 s, adds nothing.
    Invoke(listener, "Ping", 0.5);
    Invoke(listener, "Ping", 0.25);
    EXPECT_TRUE(IsInvoking(listener, "Ping"));
    world.StepSeconds(0.3);
    EXPECT_EQ(listener->heard.size(), 1u);
    CancelInvoke(listener, "Ping");
    // Without a name, this asks whether the listener has any call still waiting.
    EXPECT_FALSE(IsInvoking(listener));
    world.StepSeconds(0.5);
    EXPECT_EQ(listener->heard.size(), 1u);
}

TEST_F(MessagesTest, InvokeOnAnObjectDestroyedMeanwhileDoesNothing) {
    GameObject* object = GameObject::Create("Target");
    auto* listener = object->AddComponent<Listener>();
    // Fail is used because it would log an error if it ran. The step of 0.3 s passes its due time
    // of 0.1 s, so a clean log shows the call was dropped.
    Invoke(listener, "Fail", 0.1);
    Object::Destroy(object);
    world.StepSeconds(0.3);
    EXPECT_EQ(world.log().Count(LogLevel::Error), 0u);
}

TEST_F(MessagesTest, InstantiatePointsInternalReferencesAtTheCopy) {
    // One reference will point at a child of the copied object and the other at an object outside
    // it, since copying must treat them differently.
    struct Holder : Behaviour {
        Ref<GameObject> inside;
        Ref<GameObject> outside;
        static void Reflect(TypeBuilder<Holder>& t) {
            t.Base<Behaviour>().Field("inside", &Holder::inside).Field("outside", &Holder::outside);
        }
    };
    TypeRegistry::Register<Holder>("Holder");
    GameObject* world_ = GameObject::Create("World");
    GameObject* original = GameObject::Create("Box");
    GameObject* lid = GameObject::Create("Lid", original->transform());
    auto* holder = original->AddComponent<Holder>();
    holder->inside = lid;
    holder->outside = world_;

    GameObject* copy = GameObject::Instantiate(*original);
    auto* copied = copy->GetComponent<Holder>();
    // Lid is copied along with Box, so the copy's reference must move to the new Lid; the outside
    // object has no copy, so both holders share it.
    EXPECT_EQ(copied->inside.get(), copy->transform()->Find("Lid")->gameObject());
    EXPECT_EQ(copied->outside.get(), world_);
}

// Uses no fixture, so it creates its own World, and it finds Transform and Component without
// registering them here.
TEST(TypeRegistryTest, EnumsByNameAndClassesBySimpleName) {
    World world;
    enum class Fruit { Apple = 3, Pear = 8 };
    // The values 3 and 8 differ from the positions 0 and 1, so a lookup that confused value with
    // index would fail.
    TypeRegistry::RegisterEnum<Fruit>("Fruit", {{"Apple", 3}, {"Pear", 8}});
    const EnumInfo* fruit = TypeRegistry::FindEnum(typeid(Fruit));
    ASSERT_NE(fruit, nullptr);
    int64_t value = 0;
    EXPECT_TRUE(fruit->ValueOf("Pear", &value));
    EXPECT_EQ(value, 8);
    EXPECT_FALSE(fruit->ValueOf("Plum", &value));
    // NameOf returns a pointer that is null for a value without a name, such as 5, so check it
    // before dereferencing.
    EXPECT_EQ(*fruit->NameOf(3), "Apple");
    EXPECT_EQ(fruit->NameOf(5), nullptr);

    const TypeInfo* transform = TypeRegistry::FindByName("Transform");
    ASSERT_NE(transform, nullptr);
    EXPECT_TRUE(transform->IsA(*TypeRegistry::FindByName("Component")));
    EXPECT_NE(transform->FindField("position"), nullptr);
    EXPECT_EQ(TypeRegistry::FindByName("NoSuchClass"), nullptr);
}

}  // namespace
}  // namespace engine::testing
