#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/host/WorkDone.hpp"

namespace host {

// Work handed to a later frame of the main loop: load completions, sound completions,
// advert events. Nothing posted runs inside the call that posted it, so callers never see
// a completion before their own call has returned.
//
// Work that follows work done on another thread (a file read and decoded on a worker) is
// posted with postAfter: it runs at a gap between frames, never before the frame it was
// posted in has been drawn, and only once its thread's work is done. A queue that waits
// (headless runs, tests) waits at the gap for the work in flight, so such work always
// runs at the same gap whatever the threads' speed; one that does not wait (a window)
// runs what is done and leaves the rest for a later gap. Such work posted by the work of
// a gap joins that gap, after what was posted before it: a chain of files completes at
// one gap, in the order it was posted, round by round.
class FrameQueue {
public:
    void post(std::function<void()> work);
    void postAfter(std::shared_ptr<const WorkDone> done, std::function<void()> work);
    // Work that runs at the next gap as posted work does, once `done` has finished: a
    // waiting queue waits for it there, one that does not leaves it for a later gap.
    void postWhen(std::shared_ptr<const WorkDone> done, std::function<void()> work);

    // Whether a gap waits for the threads' work it needs (the default) or leaves it.
    void setWaits(bool waits) { waits_ = waits; }

    // The frame loop's word that it tells the queue when each frame has been drawn. A
    // queue never told so (a test's) takes the end of each runPending for the end of a frame.
    void followFrames() { followsFrames_ = true; }
    void frameDrawn();

    // The gap: runs what was posted before this call, in order, and the thread-bound work
    // it may run (see above). Other work posted while it runs waits for the next frame.
    void runPending();

    std::size_t pending() const { return queue_.size(); }

private:
    static constexpr std::uint64_t kThisGap = UINT64_MAX;

    struct Entry {
        std::function<void()> work;
        std::shared_ptr<const WorkDone> done;  // null: plain work
        std::uint64_t postedIn = 0;             // frames drawn when it was posted, or kThisGap: at a gap
        bool afterItsFrame = false;             // postAfter's: not before its frame is drawn
    };

    // Runs the entry or keeps it in `held` for a later gap.
    void runOrHold(Entry& entry, std::vector<Entry>& held);

    std::vector<Entry> queue_;
    bool waits_ = true;
    bool inGap_ = false;
    bool followsFrames_ = false;
    std::uint64_t framesDrawn_ = 0;
};

}  // namespace host
