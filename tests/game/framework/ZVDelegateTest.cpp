// Handler identity by (object, member function), and handlers bound to engine objects that die.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "game/framework/ZVDelegate.h"
#include "game/framework/ZVSchedule.h"
#include "tests/support/World.h"

namespace Zelvo {
namespace {

// Tick and Other share a signature, so handlers to them differ by the member alone.
struct Base {
    int calls = 0;
    void Tick(float) { ++calls; }
    void Other(float) {}
};
struct Derived : Base {
    void Own(float) {}
};

// Equality is what lets a handler made afresh match one stored earlier, so it must hold across
// separate constructions and when the object is given through its base class.
TEST(ZVDelegate, IdentityIsTheObjectAndTheMember) {
    Derived a, b;
    using H = ZVDelegate<void(float)>;
    struct Case {
        const char* name;
        H left, right;
        bool equal;
    };
    const Case cases[] = {
        {"made afresh", H(&a, &Base::Tick), H(&a, &Base::Tick), true},
        {"through the derived class", H(&a, &Base::Tick), H(static_cast<Base*>(&a), &Base::Tick), true},
        {"other object", H(&a, &Base::Tick), H(&b, &Base::Tick), false},
        {"other member", H(&a, &Base::Tick), H(&a, &Base::Other), false},
        {"derived member", H(&a, &Base::Tick), H(&a, &Derived::Own), false},
        {"empty", H(), H(), true},
        {"empty against bound", H(), H(&a, &Base::Tick), false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.left == c.right, c.equal) << c.name;

    // Calling the handler reaches the bound object itself, not a copy: the count rises in a.
    H(&a, &Base::Tick)(0.5f);
    EXPECT_EQ(a.calls, 1);
}

// Counts through a pointer to an int outside the component, so the test can still read it once the
// component is gone.
struct Ticker : engine::Behaviour {
    int* calls = nullptr;
    void Tick(float) { ++*calls; }
};

// The first Update raises the count to 1. The entry is not removed by the test, so the second
// Update must pass over the dead component.
TEST(ZVDelegate, HandlerOfADestroyedComponentDoesNothing) {
    engine::testing::World world;
    ZVSchedule schedule;
    int calls = 0;
    auto* ticker = engine::GameObject::Create("Ticker")->AddComponent<Ticker>();
    ticker->calls = &calls;
    schedule.AddScheduleEntry(ZVLoopHandler(ticker, &Ticker::Tick), ticker, false);
    schedule.Update(0.1f);

    engine::Object::Destroy(ticker->gameObject());
    world.Step();  // frees the object's memory
    schedule.Update(0.1f);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Zelvo
