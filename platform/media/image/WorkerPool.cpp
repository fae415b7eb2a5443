#include "platform/media/image/WorkerPool.hpp"

#include <algorithm>
#include <utility>

namespace media {

WorkerPool::WorkerPool(unsigned threads) : size_(std::max(1u, threads)) {}

WorkerPool::~WorkerPool() {
    std::deque<Job> unstarted;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        unstarted.swap(jobs_);
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
    for (Job& job : unstarted) job(false);
}

unsigned WorkerPool::defaultThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores == 0 ? 2u : cores, 2u, 5u) - 1;
}

void WorkerPool::submit(Job job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        if (threads_.size() < size_ && threads_.size() < jobs_.size()) threads_.emplace_back([this] { work(); });
    }
    wake_.notify_one();
}

void WorkerPool::work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;  // stopping
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job(true);
    }
}

}  // namespace media
