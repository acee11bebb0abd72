// engine::Routine: resumable routines as C++20 coroutines. A routine is started on a Behaviour
// and awaits Seconds{t}, NextFrame{} or EndOfFrame{}, or another Routine (which runs to its end
// first). The scheduler resumes routines in two places of the frame (see Scene.h):
//
//   frame N   Update ... routine awaits NextFrame{} / Seconds{0.2}
//   frame N+1 step 6: NextFrame resumes; Seconds resumes on the first frame whose time >= start+0.2
//   any frame step 10 (after LateUpdate and render): EndOfFrame waits resume
//
// A routine owned by a behaviour stops (its frame is destroyed) when the object is deactivated or
// destroyed; an exception escaping a routine is logged and ends that routine only.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

using RoutineId = unsigned long long;

namespace detail {
enum class WaitKind { None, NextFrame, Seconds, EndOfFrame };

// What a running routine (the root and every routine it awaits) shares with the scheduler.
struct RoutineShared {
    std::coroutine_handle<> leaf;  // innermost suspended frame: the one to resume
    WaitKind wait = WaitKind::None;
    double until = 0;             // for Seconds: engine time to reach
    long long waitFrame = 0;      // frame in which the wait began
    unsigned long long pass = 0;  // scheduler pass in which the wait began
    bool done = false;
    std::exception_ptr error;
};

void BeginWait(RoutineShared* shared, std::coroutine_handle<> handle, WaitKind kind, double seconds);
}  // namespace detail

class Routine {
public:
    struct promise_type {
        detail::RoutineShared* shared = nullptr;
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if any
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                promise_type& p = h.promise();
                if (p.continuation) return p.continuation;
                if (p.shared) {
                    p.shared->done = true;
                    p.shared->error = p.error;
                }
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it (starting at once) until it ends, then continues the awaiter.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        template <typename P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
            child.promise().continuation = parent;
            child.promise().shared = parent.promise().shared;
            return child;
        }
        void await_resume() const {
            if (child && child.promise().error) std::rethrow_exception(child.promise().error);
        }
    };
    Awaiter operator co_await() const& noexcept { return {handle_}; }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

namespace detail {
template <WaitKind Kind>
struct WaitAwaiter {
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        BeginWait(h.promise().shared, h, Kind, seconds);
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// co_await Seconds{0.5}: resume on the first frame whose time is at least now + 0.5.
struct Seconds {
    double value;
    detail::WaitAwaiter<detail::WaitKind::Seconds> operator co_await() const noexcept { return {value}; }
};
// co_await NextFrame{}: resume in the next frame, after Update.
struct NextFrame {
    detail::WaitAwaiter<detail::WaitKind::NextFrame> operator co_await() const noexcept { return {}; }
};
// co_await EndOfFrame{}: resume at the end of this frame, after LateUpdate and render.
struct EndOfFrame {
    detail::WaitAwaiter<detail::WaitKind::EndOfFrame> operator co_await() const noexcept { return {}; }
};

}  // namespace engine
