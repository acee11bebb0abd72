// The queue swaps its list out under the lock and runs the tasks without holding it.
#include "engine/platform/MainThreadQueue.h"

#include <exception>

#include "engine/core/Debug.h"

namespace engine {

// Hands tasks from any thread to the one that calls Drain. Post drops an empty function and calls
// the wake hook with the mutex still held, so the hook must not call back into this queue.
void MainThreadQueue::Post(std::function<void()> task) {
    if (!task) return;
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    if (wake_) wake_();
}

void MainThreadQueue::SetWakeHook(std::function<void()> wake) {
    std::lock_guard lock(mutex_);
    wake_ = std::move(wake);
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard lock(mutex_);
        // With the lock released before the tasks run, a task can call Post without deadlock; what
        // it adds goes to tasks_, not to this local list.
        tasks.swap(tasks_);
    }
    for (auto& task : tasks) {
        try {
            task();
        } catch (const std::exception& e) {
            Debug::LogError(Str("exception in main-thread task: ", e.what()));
        } catch (...) {
            Debug::LogError("exception in main-thread task: unknown exception");
        }
    }
}

size_t MainThreadQueue::PendingCount() const {
    std::lock_guard lock(mutex_);
    return tasks_.size();
}

}  // namespace engine
