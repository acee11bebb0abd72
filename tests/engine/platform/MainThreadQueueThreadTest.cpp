// The main-thread queue takes tasks from other threads while the main thread drains it: every task
// runs once, on the draining thread, and a thread's tasks keep their order.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>
#include <vector>

#include "engine/platform/MainThreadQueue.h"

namespace {

TEST(MainThreadQueueThreads, TasksPostedFromManyThreadsRunOnceInTheirThreadsOrder) {
    engine::MainThreadQueue queue;
    constexpr int kThreads = 4, kTasks = 500;
    std::map<int, std::vector<int>> seen;  // touched by the draining thread only
    std::atomic<int> running{kThreads};
    const std::thread::id mainThread = std::this_thread::get_id();
    bool allOnMain = true;
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([&, t] {
            for (int i = 0; i < kTasks; ++i) {
                queue.Post([&, t, i] {
                    seen[t].push_back(i);
                    allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
                });
            }
            --running;
        });
    }
    while (running > 0) queue.Drain();
    for (auto& poster : posters) poster.join();
    queue.Drain();
    ASSERT_EQ(seen.size(), static_cast<size_t>(kThreads));
    for (const auto& [thread, order] : seen) {
        ASSERT_EQ(order.size(), static_cast<size_t>(kTasks)) << thread;
        EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << thread;
    }
    EXPECT_TRUE(allOnMain);
    EXPECT_EQ(queue.PendingCount(), 0u);
}

}  // namespace
