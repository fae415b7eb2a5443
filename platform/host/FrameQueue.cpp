/*
 * Keeps posted work in one ordered list and empties it at each gap. runPending takes the list
 * away, runs or holds each entry, and repeats for thread-bound work posted meanwhile. Held entries
 * return to the front, so they keep their place before newer work.
 */
#include "platform/host/FrameQueue.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

namespace host {

void FrameQueue::post(std::function<void()> work) { queue_.push_back(Entry{std::move(work), nullptr, 0, false}); }

void FrameQueue::postAfter(std::shared_ptr<const WorkDone> done, std::function<void()> work) {
    queue_.push_back(Entry{std::move(work), std::move(done), inGap_ ? kThisGap : framesDrawn_, true});
}

void FrameQueue::postWhen(std::shared_ptr<const WorkDone> done, std::function<void()> work) {
    queue_.push_back(Entry{std::move(work), std::move(done), 0, false});
}

void FrameQueue::frameDrawn() {
    if (followsFrames_) ++framesDrawn_;
}

void FrameQueue::runOrHold(Entry& entry, std::vector<Entry>& held) {
    if (entry.done) {
        // Work posted while framesDrawn_ is 7 is held until the count reaches 8. kThisGap is the
        // largest value and would never pass that comparison, so it is tested by itself.
        const bool frameDrawnSince =
            !entry.afterItsFrame || entry.postedIn == kThisGap || entry.postedIn < framesDrawn_;
        if (!frameDrawnSince || (!waits_ && !entry.done->finished())) {
            held.push_back(std::move(entry));
            return;
        }
        // In a queue that waits, this blocks the main loop until the thread's work is done.
        entry.done->wait();
    }
    entry.work();
}

void FrameQueue::runPending() {
    std::vector<Entry> now;
    // Swapped out first, because work that posts would otherwise grow the vector being walked.
    now.swap(queue_);
    std::vector<Entry> held;
    inGap_ = true;
    while (!now.empty()) {
        for (Entry& entry : now) runOrHold(entry, held);
        now.clear();
        // The thread-bound work just posted joins this gap; the rest waits for the next.
        auto joins = std::stable_partition(queue_.begin(), queue_.end(),
                                           [](const Entry& e) { return e.afterItsFrame && e.postedIn == kThisGap; });
        now.assign(std::make_move_iterator(queue_.begin()), std::make_move_iterator(joins));
        queue_.erase(queue_.begin(), joins);
    }
    inGap_ = false;
    if (!followsFrames_) ++framesDrawn_;
    // What this gap held stays first, for the next (work posted at a gap may run at any later one).
    queue_.insert(queue_.begin(), std::make_move_iterator(held.begin()), std::make_move_iterator(held.end()));
}

}  // namespace host
