/*
 * Checks play scripts from text to playback, and the parsing of the program's flags. ScriptReader
 * turns a whole text into commands in frame order, each keeping the line it came from;
 * ScriptPlayer takes that list and is asked, one frame after another from 0, what is due;
 * LiveScript gives commands one by one from a file descriptor. Errors are compared by their full
 * text, so rewording a message in the reader, the player or the flag parser breaks a case here.
 */
#include "platform/host/CommandLine.hpp"
#include "platform/host/LiveScript.hpp"
#include "platform/host/ScriptPlayer.hpp"
#include "platform/host/ScriptReader.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

using Kind = host::ScriptCommand::Kind;

// Gives the message of the reader's error, or an empty string when the text was read without one,
// so a case that wrongly parses shows up as a mismatch with its expected message.
std::string readError(const std::string& text) {
    try {
        host::ScriptReader::read(text, "play.txt");
    } catch (const host::ScriptReader::Error& e) {
        return e.what();
    }
    return "";
}

TEST(ScriptReader, EveryCommand) {
    // The text mixes in what the reader must tolerate: a comment, a blank line, leading spaces and
    // a carriage return before a newline. Only the last line is out of frame order, which shows
    // that the commands are sorted.
    const auto commands = host::ScriptReader::read(
        "# a comment\n"
        "\n"
        "  3 tap 10 20\r\n"
        "4 drag 1 2 30.5 40 5\n"
        "5 down 7 8\n"
        "6 move 9 10\n"
        "7 up 11 12\n"
        "8 key back\n"
        "9 deactivate\n"
        "10 activate\n"
        "11 screenshot out/my shot.png\n"
        "12 dump tree.txt\n"
        "0 quit\n",
        "play.txt");
    ASSERT_EQ(commands.size(), 11u);
    // Frame order; the quit of frame 0 comes first.
    EXPECT_EQ(commands[0].kind, Kind::quit);
    EXPECT_EQ(commands[0].line, 13);
    EXPECT_EQ(commands[1].kind, Kind::tap);
    EXPECT_EQ(commands[1].frame, 3u);
    EXPECT_EQ(commands[1].line, 3);
    EXPECT_EQ(commands[1].x, 10);
    EXPECT_EQ(commands[1].y, 20);
    const auto& drag = commands[2];
    EXPECT_EQ(drag.kind, Kind::drag);
    EXPECT_EQ(drag.x, 1);
    EXPECT_EQ(drag.y, 2);
    EXPECT_EQ(drag.x2, 30.5);
    EXPECT_EQ(drag.y2, 40);
    EXPECT_EQ(drag.steps, 5);
    const Kind kinds[] = {Kind::down, Kind::move, Kind::up, Kind::keyBack, Kind::deactivate,
                          Kind::activate, Kind::screenshot, Kind::dump};
    // Quit, tap and drag take the places 0 to 2, so the remaining eight kinds start at 3; the up
    // is then 3 + 2 = 5 and the screenshot 3 + 6 = 9.
    for (std::size_t i = 0; i < std::size(kinds); ++i) EXPECT_EQ(commands[3 + i].kind, kinds[i]) << i;
    EXPECT_EQ(commands[5].x, 11);
    // The file name runs to the end of the line, so a space inside it is kept and is not taken for
    // a further argument.
    EXPECT_EQ(commands[9].file, "out/my shot.png");
    EXPECT_EQ(commands[10].file, "tree.txt");
}

TEST(ScriptReader, ErrorsNameTheLine) {
    // The text is a std::string because the last case holds a NUL: its length of 10 is given by
    // hand, as a plain literal would end at the NUL and lose the "b". Bytes that cannot be printed
    // are expected back as \x escapes in the message.
    struct Case { std::string text, error; } cases[] = {
        {"1 tap 1 2\nbanana", "play.txt:2: frame number must be a whole number from 0 to 100000000, got 'banana'"},
        {"-1 tap 1 2", "play.txt:1: frame number must be a whole number from 0 to 100000000, got '-1'"},
        {"100000001 quit", "play.txt:1: frame number must be a whole number from 0 to 100000000, got '100000001'"},
        {"\n\n5", "play.txt:3: missing command"},
        {"5 jump 1 2", "play.txt:1: unknown command 'jump'"},
        {"5 tap 1", "play.txt:1: missing Y"},
        {"5 tap x 1", "play.txt:1: X must be a number of pixels, got 'x'"},
        {"5 tap 1 2 3", "play.txt:1: unexpected '3' at the end of the line"},
        // Junk stuck to a number makes the number bad, never the number it starts with.
        {"10s tap 1 2", "play.txt:1: frame number must be a whole number from 0 to 100000000, got '10s'"},
        {"5 drag 1 2 3 4 2x", "play.txt:1: STEPS must be a whole number from 1 to 1000000, got '2x'"},
        {"5 tap 1px 2", "play.txt:1: X must be a number of pixels, got '1px'"},
        {"5 drag 1 2 3 4 0", "play.txt:1: STEPS must be a whole number from 1 to 1000000, got '0'"},
        {"5 drag 1 2 3 4", "play.txt:1: missing STEPS"},
        {"5 key home", "play.txt:1: unknown key 'home' (only 'back' is known)"},
        {"5 screenshot", "play.txt:1: missing file name"},
        {"5 quit now", "play.txt:1: unexpected 'now' at the end of the line"},
        {"5 tap 1e3 2", "play.txt:1: X must be a number of pixels, got '1e3'"},
        {std::string("5 up \x01\xff 2"), "play.txt:1: X must be a number of pixels, got '\\x01\\xff'"},
        {std::string("5 dump a\0b", 10), "play.txt:1: file name holds a NUL byte"},
    };
    for (const Case& c : cases) EXPECT_EQ(readError(c.text), c.error) << c.text;
}

// Lines read from a pipe as they come: numbered as they stand, comments skipped, a last
// line without its newline kept.
TEST(LiveScript, ReadsLinesAsTheyCome) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const std::string text = "1 tap 1 2\n\n# a comment\n3 sync\n4 quit";
    // The whole text is written before anything reads it, which works in one thread because so
    // short a text fits in the pipe's buffer. Closing the write end next gives the reader its end
    // of file; without it the loop would wait forever after the last line.
    ASSERT_EQ(::write(fds[1], text.data(), text.size()), ssize_t(text.size()));
    ::close(fds[1]);
    host::LiveScript script(fds[0], "standard input", nullptr);
    std::vector<std::pair<Kind, int>> read;
    while (auto c = script.next()) read.emplace_back(c->kind, c->line);
    EXPECT_EQ(read, (std::vector<std::pair<Kind, int>>{{Kind::tap, 1}, {Kind::sync, 4}, {Kind::quit, 5}}));
    ::close(fds[0]);
}

TEST(ScriptReader, UnreadableFile) {
    EXPECT_THROW(host::ScriptReader::readFile("/nonexistent/script.txt"), host::ScriptReader::Error);
}

// Taps and drags come out as down, moves and up spread over frames.
TEST(ScriptPlayer, SpreadsTapsAndDrags) {
    // The tap presses in frame 2 and releases in frame 3, where the drag also presses; the release
    // must come first. The drag's 3 steps move by 30/3 = 10 and 60/3 = 20 a frame in frames 4 to
    // 6, and its release has frame 7 to itself.
    host::ScriptPlayer player(host::ScriptReader::read("2 tap 5 6\n3 drag 0 0 30 60 3\n3 key back\n", "s"));
    struct Step { Kind kind; double x, y; };
    std::vector<std::vector<Step>> expected = {
        {},
        {},
        {{Kind::down, 5, 6}},
        {{Kind::up, 5, 6}, {Kind::down, 0, 0}, {Kind::keyBack, 0, 0}},
        {{Kind::move, 10, 20}},
        {{Kind::move, 20, 40}},
        {{Kind::move, 30, 60}},
        {{Kind::up, 30, 60}},
        {},
    };
    for (std::uint64_t frame = 0; frame < expected.size(); ++frame) {
        const auto due = player.commandsAt(frame, 1136, 768);
        // An assertion that stops the test, since the loop below indexes both lists by the same
        // number.
        ASSERT_EQ(due.size(), expected[frame].size()) << "frame " << frame;
        for (std::size_t i = 0; i < due.size(); ++i) {
            EXPECT_EQ(due[i].kind, expected[frame][i].kind) << "frame " << frame;
            // A key has no point, so the zeros beside it in the table are only filler.
            if (due[i].kind != Kind::keyBack) {
                EXPECT_DOUBLE_EQ(due[i].x, expected[frame][i].x) << "frame " << frame;
                EXPECT_DOUBLE_EQ(due[i].y, expected[frame][i].y) << "frame " << frame;
            }
        }
    }
    EXPECT_TRUE(player.finished());
}

// Puts a program name in front, as parse gets it in a real argument list, and gives the error's
// message or an empty string when the flags are accepted. The list is taken by value, so the
// case's own table stays as it was.
std::string flagError(std::vector<const char*> args) {
    args.insert(args.begin(), "quenbrook");
    try {
        host::CommandLine::parse(int(args.size()), args.data());
    } catch (const host::CommandLine::Error& e) {
        return e.what();
    }
    return "";
}

TEST(CommandLine, EveryFlag) {
    const char* args[] = {"quenbrook", "--headless", "--frames", "30", "--seed", "7", "--storage", "s",
                          "--assets", "a", "--script", "p.txt", "--screenshot", "x.png", "--log", "l.txt",
                          "--size", "800x600"};
    const auto o = host::CommandLine::parse(int(std::size(args)), args);
    EXPECT_TRUE(o.headless);
    EXPECT_FALSE(o.help);
    EXPECT_EQ(o.frames, 30u);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.storage, "s");
    EXPECT_EQ(o.assets, "a");
    EXPECT_EQ(o.script, "p.txt");
    EXPECT_EQ(o.screenshot, "x.png");
    EXPECT_EQ(o.log, "l.txt");
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);

    const char* none[] = {"quenbrook"};
    // With the program name alone, frames and seed must test false and the size falls back to 1136
    // x 768.
    const auto d = host::CommandLine::parse(1, none);
    EXPECT_FALSE(d.headless);
    EXPECT_FALSE(d.frames);
    EXPECT_FALSE(d.seed);
    EXPECT_EQ(d.width, 1136);
    EXPECT_EQ(d.height, 768);
}

// No finger touches outside the screen: a point of a tap, drag, down, move or up off it is
// an error of its line, when the line comes to be played; the last pixel is on screen.
TEST(ScriptPlayer, APointOffTheScreenIsAnErrorOfItsLine) {
    // The far edges are exclusive and fractions count: 1135.5 is still on a screen 1136 wide,
    // while 1136 is off it. A drag is checked at its end point as well as its start.
    struct Case { std::string line, error; } cases[] = {
        {"tap 2405 474", "x 2405 is outside the 1136 x 768 screen"},
        {"drag 10 10 20 768 3", "y 768 is outside the 1136 x 768 screen"},
        {"down -0.5 5", "x -0.5 is outside the 1136 x 768 screen"},
        {"move 5 -1", "y -1 is outside the 1136 x 768 screen"},
        {"up 1136 0", "x 1136 is outside the 1136 x 768 screen"},
        {"tap 1135.5 767", ""},
        {"drag 0 0 1135 767 2", ""},
    };
    for (const Case& c : cases) {
        // The key command in front puts the tested line second, so the expected "script:2" proves
        // that the number is the command's own. Reading stays outside the try block: these points
        // are valid to the reader and only playing them may throw.
        host::ScriptPlayer player(host::ScriptReader::read("1 key back\n2 " + c.line + "\n", "s"));
        std::string error;
        try {
            // Eight frames are enough to play the longest drag here to its release: pressed in
            // frame 2, moved in 3 to 5, released in 6.
            for (std::uint64_t frame = 0; frame < 8; ++frame) player.commandsAt(frame, 1136, 768);
        } catch (const host::ScriptReader::Error& e) {
            error = e.what();
        }
        EXPECT_EQ(error, c.error.empty() ? "" : "script:2: " + c.error) << c.line;
    }
}

TEST(CommandLine, BadFlagsSayWhatIsWrong) {
    // The size is split at its "x", so "0x600" is a width of 0 and not a hexadecimal number, and
    // "800x" has an empty height. A seed may be 0 and uses the full unsigned 64-bit range, whereas
    // frames start at 1.
    struct Case { std::vector<const char*> args; std::string error; } cases[] = {
        {{"--fast"}, "unknown flag '--fast' (see --help)"},
        {{"--frames"}, "--frames needs a value (see --help)"},
        {{"--frames", "0"}, "--frames needs a whole number from 1 to 100000000, got '0'"},
        {{"--frames", "3x"}, "--frames needs a whole number from 1 to 100000000, got '3x'"},
        {{"--seed", "-1"}, "--seed needs a whole number from 0 to 18446744073709551615, got '-1'"},
        {{"--size", "800"}, "--size needs WxH (for example 1136x768), got '800'"},
        {{"--size", "0x600"}, "--size width needs a whole number from 1 to 16384, got '0'"},
        {{"--size", "800x"}, "--size height needs a whole number from 1 to 16384, got ''"},
        {{"--storage", ""}, "--storage needs a non-empty path"},
    };
    for (const Case& c : cases) EXPECT_EQ(flagError(c.args), c.error) << c.args[0];
}

}  // namespace
