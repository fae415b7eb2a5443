#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Bitmap.hpp"
#include "platform/host/WorkDone.hpp"

namespace media {

// One file of the asset tree being read on a worker thread, and decoded when it is a
// picture. The worker fills it in, then finishes it; the main thread reads it only once
// it has finished. A file nobody wants any more is cancelled: a worker that has not
// started on it skips it.
class PendingFile : public host::WorkDone {
public:
    std::shared_ptr<display::Bitmap> picture;  // a picture that decoded
    std::vector<std::uint8_t> bytes;           // a file read as it is
    std::string error;                         // why it failed, naming the file; empty when it did not

    void cancel() { cancelled_.store(true, std::memory_order_relaxed); }
    bool cancelled() const { return cancelled_.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> cancelled_{false};
};

}  // namespace media
