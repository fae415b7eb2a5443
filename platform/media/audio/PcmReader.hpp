#pragma once
#include <cstddef>
#include <cstdint>

namespace media {

// A source of 16-bit interleaved samples: a file being decoded, or sound data held in
// memory. Positions are counted in frames (one sample per output channel).
class PcmReader {
public:
    virtual ~PcmReader() = default;

    virtual int rate() const = 0;
    virtual int channels() const = 0;
    virtual std::size_t lengthFrames() const = 0;

    // Reads up to `frames` frames into `out`; fewer (0 at the end) when the data runs out.
    virtual std::size_t read(std::int16_t* out, std::size_t frames) = 0;

    // Moves to `frame` (clamped to the length); false when the source cannot move there.
    virtual bool seek(std::size_t frame) = 0;
};

}  // namespace media
