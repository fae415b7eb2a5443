#pragma once
#include <cstddef>
#include <functional>
#include <vector>

namespace host {

// Work handed to a later frame of the main loop: load completions, sound completions,
// advert events. Nothing posted runs inside the call that posted it, so callers never see
// a completion before their own call has returned.
class FrameQueue {
public:
    void post(std::function<void()> work);

    // Runs what was posted before this call, in order. Work posted while it runs waits
    // for the next frame.
    void runPending();

    std::size_t pending() const { return queue_.size(); }

private:
    std::vector<std::function<void()>> queue_;
};

}  // namespace host
