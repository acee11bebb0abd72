// plugins::DesktopCallbackThread: the thread on which the desktop ads plugin answers, as a phone's
// ad network does: each call is due at an engine time, and the thread makes it once the game's
// clock (published by the main thread every frame through SetNow) has reached it. Calls run on
// this thread, never on the main thread, in the order of their due times.
//
// Waiting for the engine's clock rather than the wall clock keeps headless runs, which play
// frames faster than real time, answering after the same game time as a window does. And SetNow
// returns only once the calls due by then are made, so an answer reaches the game on the same
// frame in every run, however busy the machine: a seeded session replays exactly.
#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace plugins {

class DesktopCallbackThread {
public:
    DesktopCallbackThread();
    ~DesktopCallbackThread();
    DesktopCallbackThread(const DesktopCallbackThread&) = delete;
    DesktopCallbackThread& operator=(const DesktopCallbackThread&) = delete;

    // Main thread, once per frame: the engine time now; returns once every call due by then is made.
    void SetNow(double now);
    // From any thread: `call` runs on the plugin's thread once the engine time reaches `due`.
    void Post(double due, std::function<void()> call);
    // Calls posted and not yet made.
    size_t PendingCount() const;
    // The engine time the first of them is due at; +infinity when there is none.
    double NextDue() const;

private:
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;  // a call was made: SetNow may be waiting for it
    std::multimap<std::pair<double, unsigned long long>, std::function<void()>> calls_;
    unsigned long long sequence_ = 0;
    double now_ = 0;
    bool calling_ = false;  // a call is being made (without the lock)
    bool stop_ = false;
    std::thread thread_;  // last: starts once everything above exists
};

}  // namespace plugins
