#pragma once
#include <condition_variable>
#include <mutex>

namespace host {

// Work done on another thread, which the frame queue can look at and wait for: the thread
// calls finish() once its results are in place; the main thread asks finished() or waits.
// finish() publishes whatever the thread wrote before it to the thread that sees it.
class WorkDone {
public:
    virtual ~WorkDone() = default;

    void finish() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        changed_.notify_all();
    }
    bool finished() const {
        std::lock_guard lock(mutex_);
        return done_;
    }
    void wait() const {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return done_; });
    }

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool done_ = false;
};

}  // namespace host
