#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/display/Bitmap.hpp"
#include "platform/host/FrameQueue.hpp"
#include "platform/media/image/AssetRoot.hpp"
#include "platform/media/image/PendingFile.hpp"
#include "platform/media/image/WorkerPool.hpp"

namespace media {

// Loads pictures of the asset tree: PNG or JPEG, told apart by their content, not their
// name (the ".atfsoli" files hold either), decoded completely into straight RGBA8.
// Files are read and pictures decoded on worker threads, in the order they were asked
// for; a completion or an error reaches the caller at a gap between frames through the
// frame queue (see FrameQueue::postAfter), never inside the call, so a caller's own code
// after the call has always run first.
class ImageLoader {
public:
    using Loaded = std::function<void(std::shared_ptr<display::Bitmap>)>;
    using Failed = std::function<void(const std::string& error)>;  // the text names the file

    ImageLoader(AssetRoot root, host::FrameQueue& queue, unsigned workers = WorkerPool::defaultThreads());

    void load(const std::string& path, Loaded onLoaded, Failed onError);

    // The picture starts being read and decoded on a worker now; its result is read once
    // it has finished, or handed over at a gap by deliver().
    std::shared_ptr<PendingFile> startPicture(const std::string& path);
    // The file's bytes, read on a worker.
    std::shared_ptr<PendingFile> startRead(const std::string& path);
    // A started picture's completion, or its error, at a gap once it is done.
    void deliver(std::shared_ptr<PendingFile> picture, Loaded onLoaded, Failed onError);

    // Decodes a picture held in memory (the built-in splash and font pictures), at once.
    // Null when the bytes are not a picture; `error` then says why.
    static std::shared_ptr<display::Bitmap> decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

    const AssetRoot& root() const { return root_; }

    host::FrameQueue& queue() const { return queue_; }

private:
    std::shared_ptr<PendingFile> start(const std::string& path, bool decodes);

    AssetRoot root_;
    host::FrameQueue& queue_;
    WorkerPool workers_;  // goes first: its jobs read through root_
};

}  // namespace media
