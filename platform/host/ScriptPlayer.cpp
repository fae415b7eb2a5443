#include "platform/host/ScriptPlayer.hpp"

#include <utility>

#include "platform/host/ScriptList.hpp"
#include "platform/host/ScriptReader.hpp"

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

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands)
    : ScriptPlayer(std::make_unique<ScriptList>(std::move(commands), "script")) {}

ScriptPlayer::ScriptPlayer(std::unique_ptr<ScriptSource> source) : source_(std::move(source)) {}

std::vector<ScriptCommand> ScriptPlayer::commandsAt(std::uint64_t frame) {
    std::vector<ScriptCommand> due;
    std::vector<ScriptCommand> goingOn;
    for (const ScriptCommand& c : spread_) {
        if (stepOf(c, frame, due)) goingOn.push_back(c);
    }
    spread_ = std::move(goingOn);
    for (;;) {
        if (!ahead_ && !ended_) {
            ahead_ = source_->next();
            ended_ = !ahead_;
        }
        if (!ahead_ || ahead_->frame > frame) break;
        const ScriptCommand c = *std::exchange(ahead_, std::nullopt);
        if (c.frame < frame) {
            throw ScriptReader::Error(source_->name() + ":" + std::to_string(c.line) + ": frame " +
                                      std::to_string(c.frame) + " is already played (the run is at frame " +
                                      std::to_string(frame) + ")");
        }
        if (c.kind == Kind::tap || c.kind == Kind::drag) {
            stepOf(c, frame, due);
            spread_.push_back(c);
        } else {
            due.push_back(c);
        }
        if (c.kind == Kind::sync) break;
    }
    return due;
}

bool ScriptPlayer::finished() const { return !ahead_ && spread_.empty(); }

}  // namespace host
