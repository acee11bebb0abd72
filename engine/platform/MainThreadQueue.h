// engine::MainThreadQueue: tasks posted from any thread (a plugin's callback thread) run on the main
// thread when the frame loop drains the queue, once per frame. A task posted while the queue is
// being drained runs in the next frame.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    void Post(std::function<void()> task);
    // Called on the posting thread after every Post: a front end sleeping until something is due
    // is woken by it (null: nobody sleeps). Must be safe to call from any thread.
    void SetWakeHook(std::function<void()> wake);
    // Runs the tasks posted so far, in order; an exception from one task is logged and the rest run.
    void Drain();
    size_t PendingCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
    std::function<void()> wake_;
};

}  // namespace engine
