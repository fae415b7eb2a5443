#include "platform/host/ScriptPlayer.hpp"

#include <utility>

namespace host {

namespace {

using Kind = ScriptCommand::Kind;

ScriptCommand touch(const ScriptCommand& from, Kind kind, double x, double y) {
    ScriptCommand out = from;
    out.kind = kind;
    out.x = x;
    out.y = y;
    return out;
}

// The step of a tap or drag that falls in `frame`; false once it is over.
bool stepOf(const ScriptCommand& c, std::uint64_t frame, std::vector<ScriptCommand>& out) {
    const std::uint64_t k = frame - c.frame;
    if (c.kind == Kind::tap) {
        out.push_back(touch(c, k == 0 ? Kind::down : Kind::up, c.x, c.y));
        return k == 0;
    }
    const auto steps = std::uint64_t(c.steps);
    if (k == 0) {
        out.push_back(touch(c, Kind::down, c.x, c.y));
    } else if (k <= steps) {
        const double t = double(k) / double(steps);
        out.push_back(touch(c, Kind::move, c.x + (c.x2 - c.x) * t, c.y + (c.y2 - c.y) * t));
    } else {
        out.push_back(touch(c, Kind::up, c.x2, c.y2));
        return false;
    }
    return true;
}

}  // namespace

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands) : commands_(std::move(commands)) {}

std::vector<ScriptCommand> ScriptPlayer::commandsAt(std::uint64_t frame) {
    std::vector<ScriptCommand> due;
    std::vector<ScriptCommand> goingOn;
    for (const ScriptCommand& c : spread_) {
        if (stepOf(c, frame, due)) goingOn.push_back(c);
    }
    spread_ = std::move(goingOn);
    for (; next_ < commands_.size() && commands_[next_].frame <= frame; ++next_) {
        const ScriptCommand& c = commands_[next_];
        if (c.frame < frame) continue;  // its frame went by before play started
        if (c.kind == Kind::tap || c.kind == Kind::drag) {
            stepOf(c, frame, due);
            spread_.push_back(c);
        } else {
            due.push_back(c);
        }
    }
    return due;
}

bool ScriptPlayer::finished() const { return next_ == commands_.size() && spread_.empty(); }

}  // namespace host
