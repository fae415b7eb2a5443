#include "platform/host/FrameQueue.hpp"

#include <utility>

namespace host {

void FrameQueue::post(std::function<void()> work) { queue_.push_back(std::move(work)); }

void FrameQueue::runPending() {
    std::vector<std::function<void()>> now;
    now.swap(queue_);
    for (auto& work : now) work();
}

}  // namespace host
