#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace media {

// A few threads that take jobs in the order they were given. The threads start with the
// first job. Going away, the pool lets the jobs under way end and calls the ones never
// started with `run` false, so that each job is told exactly once.
class WorkerPool {
public:
    using Job = std::function<void(bool run)>;

    explicit WorkerPool(unsigned threads = defaultThreads());
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void submit(Job job);

    // One thread a core, the main thread's left out, at least one and at most four.
    static unsigned defaultThreads();

private:
    void work();

    unsigned size_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace media
