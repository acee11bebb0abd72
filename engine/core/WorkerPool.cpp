// Worker threads sleep on one condition variable between runs; a run hands out job numbers under
// the lock (jobs are coarse: a band of rows, a sprite), so the lock is never the bottleneck.
#include "engine/core/WorkerPool.h"

#include <algorithm>

namespace engine {

WorkerPool::WorkerPool(int threads) {
    for (int i = 1; i < threads; ++i) workers_.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

int WorkerPool::DefaultThreads(int limit) {
    int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores, 1, std::max(1, limit));
}

WorkerPool& WorkerPool::Shared() {
    static WorkerPool pool(DefaultThreads());
    return pool;
}

void WorkerPool::Run(int count, JobRef job) {
    if (count <= 0) return;
    if (workers_.empty() || count == 1) {
        for (int i = 0; i < count; ++i) job(i);
        return;
    }
    std::unique_lock lock(mutex_);
    // One run at a time: a second caller waits until the pool is free.
    done_.wait(lock, [&] { return job_ == nullptr; });
    job_ = &job;
    next_ = 0;
    count_ = count;
    ++generation_;
    wake_.notify_all();
    Drain(lock);
    done_.wait(lock, [&] { return running_ == 0 && next_ >= count_; });
    job_ = nullptr;
    done_.notify_all();
}

void WorkerPool::Drain(std::unique_lock<std::mutex>& lock) {
    const JobRef* job = job_;
    while (next_ < count_) {
        int index = next_++;
        ++running_;
        lock.unlock();
        (*job)(index);
        lock.lock();
        --running_;
    }
    done_.notify_all();
}

void WorkerPool::Work() {
    unsigned seen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || (job_ && generation_ != seen); });
        if (stopping_) return;
        seen = generation_;
        Drain(lock);
    }
}

}  // namespace engine
