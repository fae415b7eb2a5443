/*
 * Turns the argument array into a RunOptions in one pass from left to right. parse matches each
 * flag by its exact text, two local helpers fetch the flag's value and make a path of it, and
 * number and size check numeric values against their ranges. Bad input goes through fail, so the
 * caller gets either the finished options or one exception about the first problem met. The help
 * text is a separate literal that the parser does not consult.
 */
#include "platform/host/CommandLine.hpp"

#include <charconv>
#include <string_view>

namespace host {

namespace {

[[noreturn]] void fail(const std::string& reason) { throw CommandLine::Error(reason); }

// The whole text has to be the number: from_chars stops at the first character it cannot use, so
// 12a leaves end short of the text's end and is refused. It takes no leading space or plus sign,
// and a minus sign only for signed types. A value too large for Int sets ec, so it is refused
// rather than wrapped. Both limits are inclusive.
template <typename Int>
Int number(std::string_view flag, std::string_view text, Int low, Int high) {
    Int value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        fail(std::string(flag) + " needs a whole number from " + std::to_string(low) + " to " +
             std::to_string(high) + ", got '" + std::string(text) + "'");
    }
    return value;
}

// For 1136x768 the x is found at index 4, which gives 1136 and 768. Only the first lower-case x
// splits the text, so 10x20x30 fails on the height 20x30, and x768 fails on its empty width.
void size(std::string_view text, RunOptions& options) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) fail("--size needs WxH (for example 1136x768), got '" + std::string(text) + "'");
    options.width = number("--size width", text.substr(0, x), 1, CommandLine::maxSide);
    options.height = number("--size height", text.substr(x + 1), 1, CommandLine::maxSide);
}

}  // namespace

RunOptions CommandLine::parse(int argc, const char* const* argv) {
    RunOptions options;
    // Starts at 1 because argv[0] is the program's name. A flag given twice keeps its last value,
    // since each one simply assigns its option.
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (flag == "--help" || flag == "-h") {
            // Parsing goes on after --help, so a bad flag later on the line is still an error.
            options.help = true;
            continue;
        }
        if (flag == "--headless") {
            options.headless = true;
            continue;
        }
        // Steps i onto the next argument, so that the loop does not read the value as a flag. The
        // value is taken whatever it looks like: --frames --headless hands --headless to number,
        // which refuses it, while --log --headless makes a file name of it. flag still views the
        // earlier argument, so messages name the right one.
        auto value = [&]() -> std::string_view {
            if (i + 1 >= argc) fail(std::string(flag) + " needs a value (see --help)");
            return argv[++i];
        };
        auto path = [&](std::optional<std::filesystem::path>& into) {
            const std::string_view text = value();
            if (text.empty()) fail(std::string(flag) + " needs a non-empty path");
            into = std::filesystem::path(text);
        };
        if (flag == "--frames") {
            // The type is spelt out because the limits are plain int literals, from which the
            // template would otherwise deduce int.
            options.frames = number<std::uint64_t>(flag, value(), 1, 100'000'000);
        } else if (flag == "--seed") {
            options.seed = number<std::uint64_t>(flag, value(), 0, UINT64_MAX);
        } else if (flag == "--storage") {
            path(options.storage);
        } else if (flag == "--assets") {
            path(options.assets);
        } else if (flag == "--script") {
            path(options.script);
        } else if (flag == "--screenshot") {
            path(options.screenshot);
        } else if (flag == "--log") {
            path(options.log);
        } else if (flag == "--size") {
            size(value(), options);
        } else {
            fail("unknown flag '" + std::string(flag) + "' (see --help)");
        }
    }
    return options;
}

// Only name is filled in at run time. Nothing ties the rest to parse, so a flag or limit changed
// there must be changed here by hand.
std::string CommandLine::helpText(const std::string& name) {
    return "usage: " + name + R"( [--headless] [--frames N] [--seed N] [--storage DIR] [--assets DIR]
       [--script FILE] [--screenshot FILE] [--log FILE] [--size WxH]

Opens the game window. Escape is the BACK key, F11 switches full screen.

  --headless         run without a window or sound card: SDL's dummy video driver, the
                     software renderer drawing off screen, OpenAL's loopback device
  --frames N         stop after N frames (1/fps seconds of game time each)
  --seed N           seed of the random generator (default: drawn from the system's
                     entropy at each launch); the log's first line says which seed a
                     run used, and the same flags, seed and script give the same pictures
  --storage DIR      where the save lives (default: the per-user folder of the game);
                     created when absent
  --assets DIR       the asset tree (default: assets/ beside the executable)
  --script FILE      input to play, one command a line (see below); "-" reads it from
                     standard input while the run goes on
  --screenshot FILE  save the last frame as a PNG when the run ends
  --log FILE         write the debug log to FILE instead of standard error
  --size WxH         the screen size in pixels (default 1136x768)
  --help             this text

Script commands, one a line; FRAME is the frame number (0 = the first frame), X and Y
are screen pixels, on the screen (a point outside it is an error of its line); blank
lines and lines starting with # are skipped:
  FRAME tap X Y                 a finger down, lifted on the next frame
  FRAME drag X1 Y1 X2 Y2 STEPS  down at X1 Y1, moves over STEPS frames to X2 Y2,
                                lifted on the frame after
  FRAME down X Y                a finger down
  FRAME move X Y                the finger moves
  FRAME up X Y                  the finger is lifted
  FRAME key back                the BACK key
  FRAME deactivate              the game loses focus
  FRAME activate                the game gets focus back
  FRAME screenshot FILE         save this frame as a PNG
  FRAME dump FILE               write the display tree of this frame as text: the
                                game's stage, then the roots "hostOverlay" (splash)
                                and "advertOverlay" (advert placeholders)
  FRAME sync                    once this frame's other commands are done (its dumps
                                written, its screenshots saved), write "sync FRAME"
                                on standard output and read on
  FRAME quit                    end the run after this frame

With --script -, lines are played as they arrive, in frame order: the run waits at a
frame until it has read a line of a later frame (or a sync of this one, which it answers
before it reads the next line), a line for a frame already played is an error, and at
the end of the input the run goes on to --frames (without --frames it ends there, as a
quit does). A sync answer that cannot be written ends the run with status 1.

The log (--log FILE) is written out every frame into FILE.part and renamed to FILE when
the run ends: after a crash, FILE.part holds every line up to the last whole frame.

A bad flag or a bad script line is reported (FILE:LINE: reason) with exit status 2. A
screenshot, dump or log that cannot be written is reported (the file and the reason) and
the run ends with status 1; nothing half-written is left under its name. SIGTERM and
SIGINT (Ctrl-C) end any run, window or headless, as a quit does (the save closed, the log
written) with exit status 128 + the signal's number (143, 130).
)";
}

}  // namespace host
