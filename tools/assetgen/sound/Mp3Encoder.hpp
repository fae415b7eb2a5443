#pragma once
#include <cstdint>
#include <vector>

#include "tools/assetgen/sound/Signal.hpp"

namespace soundgen {

// Constant-bit-rate MP3 with an encoder info frame, so a gapless decoder returns exactly the
// signal's frames. A loop is encoded wrapped (its tail before it, its head after it) and the
// info frame's trim is widened to cut both off again: the decoded loop's first and last
// samples were encoded in the middle of the sound, as they are heard when it repeats.
class Mp3Encoder {
public:
    static constexpr int kLead = 2048;   // frames of the loop's tail encoded before its start
    static constexpr int kTrail = 1152;  // frames of the loop's head encoded after its end

    static std::vector<std::uint8_t> encode(const Signal& signal, int kbps);
};

}  // namespace soundgen
