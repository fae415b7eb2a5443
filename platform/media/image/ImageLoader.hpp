#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/display/Bitmap.hpp"
#include "platform/host/FrameQueue.hpp"
#include "platform/media/image/AssetRoot.hpp"

namespace media {

// Loads pictures of the asset tree: PNG or JPEG, told apart by their content, not their
// name (the ".atfsoli" files hold either), decoded completely into straight RGBA8.
// The file is read and decoded in the call, but its completion or its error reaches the
// caller on a later frame through the frame queue, never inside `load`, so a caller's
// own code after the call has always run first.
class ImageLoader {
public:
    using Loaded = std::function<void(std::shared_ptr<display::Bitmap>)>;
    using Failed = std::function<void(const std::string& error)>;  // the text names the file

    ImageLoader(AssetRoot root, host::FrameQueue& queue);

    void load(const std::string& path, Loaded onLoaded, Failed onError);

    // Decodes a picture held in memory (the built-in splash and font pictures), at once.
    // Null when the bytes are not a picture; `error` then says why.
    static std::shared_ptr<display::Bitmap> decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

    const AssetRoot& root() const { return root_; }

private:
    AssetRoot root_;
    host::FrameQueue& queue_;
};

}  // namespace media
