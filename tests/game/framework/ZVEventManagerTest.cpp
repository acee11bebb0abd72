// The event manager: one handler per owner and tag, reverse dispatch, deferred removal and revival,
// the order a purge leaves behind, and handlers that change the manager while a tag is raised.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "game/framework/ZVEventManager.h"

namespace Zelvo {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

using Journal = std::vector<std::string>;

// An owner with two handlers, noted as "<name>" and "<name>.Second"; `then` runs inside OnEvent.
struct Listener {
    Journal* journal = nullptr;
    std::string name;
    std::function<void(const ZVEventArgs&)> then;

    void OnEvent(const std::string&, const ZVEventArgs& args) {
        journal->push_back(name);
        if (then) then(args);
    }
    void Second(const std::string&, const ZVEventArgs&) { journal->push_back(name + ".Second"); }
    ZVEventHandler handler() { return ZVEventHandler(this, &Listener::OnEvent); }
};

TEST(ZVEventManager, OwnersAreCalledLatestFirstWithTheTagAndArguments) {
    ZVEventManager events;
    Journal journal;
    Listener a{&journal, "a"}, b{&journal, "b"};
    std::vector<std::string> seen;
    a.then = [&](const ZVEventArgs& args) {
        seen.push_back(std::any_cast<bool>(args.at(0)) ? "true" : "false");
    };
    events.AddEvent("RewardedVideoOverADS", a.handler(), &a);
    events.AddEvent("RewardedVideoOverADS", b.handler(), &b);
    events.AddEvent("Other", ZVEventHandler(&a, &Listener::Second), &a);

    events.ExecuteEvent("RewardedVideoOverADS", {true});
    events.ExecuteEvent("NeverRegistered", {});
    EXPECT_THAT(journal, ElementsAre("b", "a"));
    EXPECT_THAT(seen, ElementsAre("true"));
}

TEST(ZVEventManager, SecondHandlerForTheSameOwnerAndTagIsNotStored) {
    ZVEventManager events;
    Journal journal;
    Listener a{&journal, "a"};
    events.AddEvent("x", a.handler(), &a);
    events.AddEvent("x", ZVEventHandler(&a, &Listener::Second), &a);
    events.ExecuteEvent("x", {});
    EXPECT_THAT(journal, ElementsAre("a"));
}

TEST(ZVEventManager, HandlerRemovingItselfCompletesAndIsRevivedWithItsFirstHandler) {
    ZVEventManager events;
    Journal journal;
    Listener a{&journal, "a"}, b{&journal, "b"};
    b.then = [&](const ZVEventArgs&) {
        events.RemoveEvent("x", &b);
        events.RemoveEvent("x", &a);  // not called yet in this dispatch: skipped
        journal.push_back("b done");
    };
    events.AddEvent("x", a.handler(), &a);
    events.AddEvent("x", b.handler(), &b);

    events.ExecuteEvent("x", {});
    events.ExecuteEvent("x", {});
    EXPECT_THAT(journal, ElementsAre("b", "b done"));

    b.then = nullptr;
    events.AddEvent("x", ZVEventHandler(&b, &Listener::Second), &b);
    events.ExecuteEvent("x", {});
    EXPECT_THAT(journal, ElementsAre("b", "b done", "b"));  // the first handler, not Second
}

TEST(ZVEventManager, RaisingFromAHandlerDispatchesOverTheEntriesLiveThen) {
    ZVEventManager events;
    Journal journal;
    Listener a{&journal, "a"}, b{&journal, "b"}, c{&journal, "c"};
    bool raised = false;
    b.then = [&](const ZVEventArgs&) {
        if (raised) return;
        raised = true;
        events.AddEvent("x", c.handler(), &c);
        events.ExecuteEvent("x", {});
    };
    events.AddEvent("x", a.handler(), &a);
    events.AddEvent("x", b.handler(), &b);

    events.ExecuteEvent("x", {});
    // The inner raise sees c; the outer one read its length before c came and does not.
    EXPECT_THAT(journal, ElementsAre("b", "c", "b", "a", "a"));
}

TEST(ZVEventManager, UpdatePurgesAndDropsOwnersWithoutEntries) {
    ZVEventManager events;
    Journal journal;
    Listener a{&journal, "a"}, b{&journal, "b"};
    events.AddEvent("x", a.handler(), &a);
    events.AddEvent("y", ZVEventHandler(&b, &Listener::Second), &b);
    events.AddEvent("x", b.handler(), &b);
    events.RemoveEvent("x", &a);
    events.RemoveAllEvent(&b);
    events.Update();

    EXPECT_FALSE(events.HasTarget(&a));
    EXPECT_FALSE(events.HasTarget(&b));
    events.ExecuteEvent("x", {});
    events.ExecuteEvent("y", {});
    EXPECT_TRUE(journal.empty());
    events.AddEvent("x", a.handler(), &a);  // a fresh entry after the purge
    events.ExecuteEvent("x", {});
    EXPECT_THAT(journal, ElementsAre("a"));
}

// Owners a, b, c hold "x" (registered in that order); a also holds "y". A purge fills the freed slot
// of a tag list with its last entry, so the dispatch order afterwards depends on who left.
struct PurgeCase {
    const char* name;
    const char* removed;
    std::vector<std::string> order;
    bool removedStillOwner;
};

void PrintTo(const PurgeCase& c, std::ostream* out) {
    *out << c.name;
}

class ZVEventManagerPurge : public ::testing::TestWithParam<PurgeCase> {};

TEST_P(ZVEventManagerPurge, LeavesTheOtherEntriesInSwappedOrder) {
    const PurgeCase& p = GetParam();
    ZVEventManager events;
    Journal journal;
    Listener a{&journal, "a"}, b{&journal, "b"}, c{&journal, "c"};
    events.AddEvent("x", a.handler(), &a);
    events.AddEvent("x", b.handler(), &b);
    events.AddEvent("x", c.handler(), &c);
    events.AddEvent("y", ZVEventHandler(&a, &Listener::Second), &a);
    Listener* removed = std::string(p.removed) == "a" ? &a : std::string(p.removed) == "b" ? &b : &c;

    events.RemoveEvent("x", removed);
    events.Update();
    events.ExecuteEvent("x", {});
    EXPECT_THAT(journal, ElementsAreArray(p.order));
    EXPECT_EQ(events.HasTarget(removed), p.removedStillOwner);
}

INSTANTIATE_TEST_SUITE_P(ZVEventManager, ZVEventManagerPurge,
                         ::testing::Values(
                             // c's own list has one entry, its tag list three: each list's own length
                             // decides, so c (not a) leaves the tag list.
                             PurgeCase{"LastOwnerWithOneEntry", "c", {"b", "a"}, false},
                             PurgeCase{"FirstOwnerKeepsItsOtherTag", "a", {"b", "c"}, true},
                             PurgeCase{"MiddleOwner", "b", {"c", "a"}, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(ZVEventManager, UpdateDuringADispatchWaitsForTheNextCall) {
    ZVEventManager events;
    Journal journal;
    Listener a{&journal, "a"}, b{&journal, "b"};
    b.then = [&](const ZVEventArgs&) {
        events.RemoveEvent("x", &b);
        events.RemoveEvent("x", &a);
        events.Update();
    };
    events.AddEvent("x", a.handler(), &a);
    events.AddEvent("x", b.handler(), &b);
    events.ExecuteEvent("x", {});
    EXPECT_TRUE(events.HasTarget(&a));
    events.Update();
    EXPECT_FALSE(events.HasTarget(&a));
    EXPECT_FALSE(events.HasTarget(&b));
    EXPECT_THAT(journal, ElementsAre("b"));
}

TEST(ZVEventManager, ThrowingHandlerIsLoggedAndTheOthersStillRun) {
    ZVEventManager events;
    engine::Debug::Capture log;
    Journal journal;
    Listener a{&journal, "a"}, b{&journal, "b"};
    b.then = [](const ZVEventArgs& args) { (void)std::any_cast<int>(args.at(0)); };  // the wrong type
    events.AddEvent("x", a.handler(), &a);
    events.AddEvent("x", b.handler(), &b);
    events.ExecuteEvent("x", {true});
    EXPECT_THAT(journal, ElementsAre("b", "a"));
    EXPECT_TRUE(log.Contains("a handler of \"x\" threw", engine::LogLevel::Error));
}

TEST(ZVEventManager, SharedInstanceIsMadeByCreateSP) {
    ZVEventManager& events = ZVEventManager::CreateSP();
    EXPECT_EQ(ZVEventManager::SP(), &events);
}

}  // namespace
}  // namespace Zelvo
