// A widget event whose listeners change while it is raised: a listener removed by an earlier one is
// skipped at once, one added during the call first hears the next, and one removing itself is
// gone afterwards; copies start with their own list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/UIEvent.h"

namespace engine {
namespace {

TEST(UIEventTest, ListenersChangedDuringACallTakeEffectSafely) {
    UIEvent<int> event;
    std::vector<std::string> heard;
    int second = 0, late = 0;
    int self = 0;
    self = event.AddListener([&](int v) {
        heard.push_back("self " + std::to_string(v));
        event.RemoveListener(self);
    });
    event.AddListener([&](int v) {
        heard.push_back("remover " + std::to_string(v));
        event.RemoveListener(second);
        // Enough new listeners to move the list's storage while this one runs.
        for (int i = 0; i < 8; ++i)
            late = event.AddListener([&](int w) { heard.push_back("late " + std::to_string(w)); });
    });
    second = event.AddListener([&](int v) { heard.push_back("second " + std::to_string(v)); });

    event.Invoke(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"self 1", "remover 1"}));
    EXPECT_EQ(event.listenerCount(), 1u + 8u);

    heard.clear();
    event.RemoveListener(late);
    UIEvent<int> copy = event;
    event.RemoveAllListeners();
    event.Invoke(2);
    EXPECT_TRUE(heard.empty());
    copy.Invoke(3);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), "remover 3");
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "late 3"), 7);
}

}  // namespace
}  // namespace engine
