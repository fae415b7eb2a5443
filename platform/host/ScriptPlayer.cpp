/*
 * Plays script commands out frame by frame. commandsAt() first continues the taps and drags held
 * in spread_, then takes new commands from the source, holding one read too early in ahead_.
 * Frames have to be asked for in order without gaps, because a command whose frame has passed is
 * an error and each call yields one step of a drag.
 */
#include "platform/host/ScriptPlayer.hpp"

#include <charconv>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/host/ScriptList.hpp"
#include "platform/host/ScriptReader.hpp"

namespace host {

namespace {

using Kind = ScriptCommand::Kind;

// The copy keeps the frame, script line and other fields of the command it came from.
ScriptCommand touch(const ScriptCommand& from, Kind kind, double x, double y) {
    ScriptCommand out = from;
    out.kind = kind;
    out.x = x;
    out.y = y;
    return out;
}

// The step of a tap or drag that falls in `frame`; false once it is over.
bool stepOf(const ScriptCommand& c, std::uint64_t frame, std::vector<ScriptCommand>& out) {
    // Frames since the command began; unsigned, so `frame` must not lie before c.frame. A tap goes
    // down at k = 0 and up at k = 1.
    const std::uint64_t k = frame - c.frame;
    if (c.kind == Kind::tap) {
        out.push_back(touch(c, k == 0 ? Kind::down : Kind::up, c.x, c.y));
        return k == 0;
    }
    const auto steps = std::uint64_t(c.steps);
    if (k == 0) {
        out.push_back(touch(c, Kind::down, c.x, c.y));
    } else if (k <= steps) {
        // A drag from x 100 to 200 in 4 steps, begun at frame 10, is at 125 in frame 11, at 200 in
        // frame 14 and lifts in frame 15. With 0 steps this branch is never reached, so nothing
        // divides by zero.
        const double t = double(k) / double(steps);
        out.push_back(touch(c, Kind::move, c.x + (c.x2 - c.x) * t, c.y + (c.y2 - c.y) * t));
    } else {
        out.push_back(touch(c, Kind::up, c.x2, c.y2));
        return false;
    }
    return true;
}

// A coordinate as the script could have written it (2405, 12.5).
std::string written(double value) {
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : std::to_string(value);
}

// The first coordinate of the command's points that lies off the screen, as the reason.
std::optional<std::string> offScreen(const ScriptCommand& c, int width, int height) {
    const bool hasPoint = c.kind == Kind::tap || c.kind == Kind::drag || c.kind == Kind::down ||
                          c.kind == Kind::move || c.kind == Kind::up;
    if (!hasPoint) return std::nullopt;
    const std::string screen = " is outside the " + std::to_string(width) + " x " + std::to_string(height) + " screen";
    std::vector<std::pair<double, double>> points = {{c.x, c.y}};
    if (c.kind == Kind::drag) points.emplace_back(c.x2, c.y2);
    for (const auto& [x, y] : points) {
        // The far edge is already outside: at width 1136, x 1135.5 passes and 1136 does not.
        if (x < 0 || x >= width) return "x " + written(x) + screen;
        if (y < 0 || y >= height) return "y " + written(y) + screen;
    }
    return std::nullopt;
}

}  // namespace

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands)
    : ScriptPlayer(std::make_unique<ScriptList>(std::move(commands), "script")) {}

ScriptPlayer::ScriptPlayer(std::unique_ptr<ScriptSource> source) : source_(std::move(source)) {}

std::vector<ScriptCommand> ScriptPlayer::commandsAt(std::uint64_t frame, int width, int height) {
    std::vector<ScriptCommand> due;
    std::vector<ScriptCommand> goingOn;
    // Earlier gestures come first, so a tap from the last frame is lifted before this frame's new
    // commands.
    for (const ScriptCommand& c : spread_) {
        if (stepOf(c, frame, due)) goingOn.push_back(c);
    }
    spread_ = std::move(goingOn);
    for (;;) {
        if (!ahead_ && !ended_) {
            ahead_ = source_->next();
            ended_ = !ahead_;
        }
        // A command for a later frame stays in ahead_, and the source is not asked again until it
        // has been used.
        if (!ahead_ || ahead_->frame > frame) break;
        const ScriptCommand c = *std::exchange(ahead_, std::nullopt);
        if (c.frame < frame) {
            throw ScriptReader::Error(source_->name() + ":" + std::to_string(c.line) + ": frame " +
                                      std::to_string(c.frame) + " is already played (the run is at frame " +
                                      std::to_string(frame) + ")");
        }
        if (const auto reason = offScreen(c, width, height))
            throw ScriptReader::Error(source_->name() + ":" + std::to_string(c.line) + ": " + *reason);
        if (c.kind == Kind::tap || c.kind == Kind::drag) {
            // Gives the touch down in this frame; the copy in spread_ supplies the remaining steps
            // from the next frame on.
            stepOf(c, frame, due);
            spread_.push_back(c);
        } else {
            due.push_back(c);
        }
        // Leaves the following lines unread, so a live source is not waited on before the sync has
        // been handed to the caller.
        if (c.kind == Kind::sync) break;
    }
    return due;
}

bool ScriptPlayer::finished() const { return !ahead_ && spread_.empty(); }

}  // namespace host
