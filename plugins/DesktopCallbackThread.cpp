// The plugin's answering thread; see DesktopCallbackThread.h.
#include "plugins/DesktopCallbackThread.h"

#include <limits>

namespace plugins {

DesktopCallbackThread::DesktopCallbackThread() : thread_([this] { Run(); }) {}

DesktopCallbackThread::~DesktopCallbackThread() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    idle_.notify_all();
    thread_.join();
}

// Must not be called from a posted call: calling_ stays true until that call returns, so the wait
// below would never end.
void DesktopCallbackThread::SetNow(double now) {
    std::unique_lock lock(mutex_);
    now_ = now;
    wake_.notify_all();
    // calling_ covers the time when a call has left calls_ but still runs without the lock. A call
    // that posts another one due by now_ keeps this wait going too.
    idle_.wait(lock, [this] {
        return stop_ || (!calling_ && (calls_.empty() || calls_.begin()->first.first > now_));
    });
}

void DesktopCallbackThread::Post(double due, std::function<void()> call) {
    {
        std::lock_guard lock(mutex_);
        // The sequence number breaks ties: two calls due at 5.0 get the keys (5.0, 0) and (5.0,
        // 1), so they run in the order they were posted.
        calls_.emplace(std::make_pair(due, sequence_++), std::move(call));
    }
    wake_.notify_all();
}

size_t DesktopCallbackThread::PendingCount() const {
    std::lock_guard lock(mutex_);
    return calls_.size();
}

double DesktopCallbackThread::NextDue() const {
    std::lock_guard lock(mutex_);
    return calls_.empty() ? std::numeric_limits<double>::infinity() : calls_.begin()->first.first;
}

void DesktopCallbackThread::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock,
                   [this] { return stop_ || (!calls_.empty() && calls_.begin()->first.first <= now_); });
        // Calls still waiting at shutdown are dropped unmade; one already running finishes first,
        // since the destructor joins this thread.
        if (stop_) return;
        std::function<void()> call = std::move(calls_.begin()->second);
        calls_.erase(calls_.begin());
        // Made without the lock: a call may post the next one.
        calling_ = true;
        lock.unlock();
        call();
        lock.lock();
        calling_ = false;
        idle_.notify_all();
    }
}

}  // namespace plugins
