#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/host/ScriptCommand.hpp"
#include "platform/host/ScriptSource.hpp"

namespace host {

// Plays a script frame by frame. A tap and a drag are spread over frames here and come
// out as plain down, move and up commands: a tap is a down, then an up on the next
// frame; a drag is a down at its start, one move on each of the next STEPS frames (the
// last at its end), then an up at its end on the frame after.
//
// Commands are taken from the source only as far as the frame played needs: up to the
// first command of a later frame, or up to a sync, which ends its frame's input (what
// follows a sync is read once the frame is done and answered).
class ScriptPlayer {
public:
    explicit ScriptPlayer(std::vector<ScriptCommand> commands);
    explicit ScriptPlayer(std::unique_ptr<ScriptSource> source);

    // The commands due in `frame`, in order, on a screen of `width` x `height` pixels.
    // Frames are asked for in increasing order; a command for a frame already played, and
    // a tap, drag, down, move or up at a point outside the screen, where no finger can
    // touch, are a ScriptReader::Error naming its line.
    std::vector<ScriptCommand> commandsAt(std::uint64_t frame, int width, int height);

    // True when nothing taken from the source is left to play.
    bool finished() const;
    // True once the source has ended and all it gave is played.
    bool played() const { return ended_ && finished(); }
    // The source is a live one (see ScriptSource::live).
    bool live() const { return source_->live(); }

private:
    std::unique_ptr<ScriptSource> source_;
    std::optional<ScriptCommand> ahead_;  // taken from the source, for a later frame
    bool ended_ = false;
    std::vector<ScriptCommand> spread_;  // taps and drags under way
};

}  // namespace host
