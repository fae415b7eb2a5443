/*
 * Worker threads share one weighted queue under a mutex. Submitting queues a job, may start a
 * thread and wakes one; each worker removes a job under the lock and runs it after letting go.
 * Destruction takes the unstarted jobs away, joins the threads and then calls those jobs with
 * false.
 */
#include "platform/media/image/WorkerPool.hpp"

#include <SDL_thread.h>

#include <algorithm>
#include <utility>

namespace media {

WorkerPool::WorkerPool(unsigned threads) : size_(std::max(1u, threads)) {}

WorkerPool::~WorkerPool() {
    std::deque<Waiting> unstarted;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Emptying the queue here makes each worker leave after its current job, since a worker
        // stops only when it finds nothing waiting.
        unstarted.swap(jobs_);
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
    for (Waiting& waiting : unstarted) waiting.job(false);
}

unsigned WorkerPool::defaultThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    // Eight cores clamp to 5 and give 4 threads; an unknown count, reported as 0, gives 1.
    return std::clamp(cores == 0 ? 2u : cores, 2u, 5u) - 1;
}

void WorkerPool::submit(Job job, std::uint64_t weight) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(Waiting{std::move(job), weight});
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
            if (jobs_.empty()) {
                // What SDL keeps for this thread (the text of its last error) goes with it.
                SDL_TLSCleanup();
                return;
            }
            auto heaviest = std::max_element(jobs_.begin(), jobs_.end(), [](const Waiting& a, const Waiting& b) {
                return a.weight < b.weight;  // the first of the heaviest
            });
            job = std::move(heaviest->job);
            jobs_.erase(heaviest);
        }
        job(true);
    }
}

}  // namespace media
