#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace media {

// A few threads that take the waiting jobs heaviest first (the largest files: a group's
// longest decode starts at once), jobs of one weight in the order they were given. The
// threads start with the first job. Going away, the pool lets the jobs under way end and
// calls the ones never started with `run` false, so that each job is told exactly once.
class WorkerPool {
public:
    using Job = std::function<void(bool run)>;

    explicit WorkerPool(unsigned threads = defaultThreads());
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void submit(Job job, std::uint64_t weight = 0);

    // One thread a core, the main thread's left out, at least one and at most four.
    static unsigned defaultThreads();

private:
    void work();

    unsigned size_;
    std::mutex mutex_;
    std::condition_variable wake_;
    struct Waiting {
        Job job;
        std::uint64_t weight;
    };
    std::deque<Waiting> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace media
