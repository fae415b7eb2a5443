#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/host/ScriptCommand.hpp"

namespace host {

// Plays a read script frame by frame. A tap and a drag are spread over frames here and
// come out as plain down, move and up commands: a tap is a down, then an up on the next
// frame; a drag is a down at its start, one move on each of the next STEPS frames (the
// last at its end), then an up at its end on the frame after.
class ScriptPlayer {
public:
    explicit ScriptPlayer(std::vector<ScriptCommand> commands);

    // The commands due in `frame`, in order. Frames are asked for in increasing order.
    std::vector<ScriptCommand> commandsAt(std::uint64_t frame);

    // True when nothing is left to play.
    bool finished() const;

private:
    std::vector<ScriptCommand> commands_;
    std::size_t next_ = 0;
    std::vector<ScriptCommand> spread_;  // taps and drags under way
};

}  // namespace host
