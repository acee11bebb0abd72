// engine::WorkerPool: a few threads that share out numbered jobs (bands of a frame, the sprites of
// an atlas). Run(count, job) calls job(0) .. job(count - 1), each exactly once, on the pool's
// threads and the caller's, and returns when all are done. Which thread takes which job is left
// to chance, so a job must write only what no other job of the same run touches.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace engine {

// A job for WorkerPool::Run: a reference to a callable taking the job's number, which the caller
// keeps alive for the run (a lambda passed straight to Run lives until Run returns). Nothing is
// copied or allocated, so a run a frame costs no memory.
class JobRef {
public:
    template <typename F>
    requires(!std::is_same_v<std::decay_t<F>, JobRef>)
        JobRef(const F& job)  // implicit: Run(n, [&](int i) { ... }) reads as it would with std::function
        : object_(&job),
          call_([](const void* object, int index) { (*static_cast<const F*>(object))(index); }) {}
    void operator()(int index) const { call_(object_, index); }

private:
    const void* object_;
    void (*call_)(const void*, int);
};

class WorkerPool {
public:
    // `threads` counts the caller too: 1 runs every job on the calling thread.
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int threads() const { return static_cast<int>(workers_.size()) + 1; }
    void Run(int count, JobRef job);

    // The machine's cores, at most `limit`, at least 1.
    static int DefaultThreads(int limit = 8);
    // A pool shared by start-up work (atlas recipes); made on first use.
    static WorkerPool& Shared();

private:
    void Work();
    // Takes and runs jobs of the current run until none is left.
    void Drain(std::unique_lock<std::mutex>& lock);

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const JobRef* job_ = nullptr;
    int next_ = 0, count_ = 0, running_ = 0;
    unsigned generation_ = 0;
    bool stopping_ = false;
};

}  // namespace engine
