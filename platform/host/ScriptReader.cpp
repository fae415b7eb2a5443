/*
 * Turns script text into ScriptCommand values and throws at the first line that does not parse.
 * readFile gathers the bytes and hands them to read, which cuts them at newlines, numbers the
 * lines and passes each to readLine. That drops blank and comment lines and leaves the rest to
 * parseLine, which walks a LineReader along the line. Each read there eats text from the front, so
 * the order of the calls is the grammar.
 */
#include "platform/host/ScriptReader.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cerrno>
#include <cstring>

namespace host {

namespace {

using Kind = ScriptCommand::Kind;

// Carriage return counts as blank, so a file with CRLF line ends reads the same as one with bare
// newlines.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Takes the next blank-separated word off the front of `rest`.
std::string_view nextWord(std::string_view& rest) {
    // Trimming first makes a run of blanks count as one gap; a used-up line gives an empty word,
    // which LineReader::word reports as missing.
    rest = trim(rest);
    std::size_t end = 0;
    while (end < rest.size() && !isBlank(rest[end])) ++end;
    std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end);
    return word;
}

// Printable form of a word for a message: outside bytes are shown as escapes.
std::string shown(std::string_view word) {
    std::string out;
    // Taking the bytes as unsigned char keeps those above 0x7f from going negative, which would
    // break the shift and the index into hex.
    for (unsigned char c : word.substr(0, 40)) {
        if (c >= 0x20 && c < 0x7f) {
            out += char(c);
        } else {
            static const char hex[] = "0123456789abcdef";
            out += "\\x";
            // Byte 0x1b splits into 1 and 11, so it is shown as \x1b.
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    if (word.size() > 40) out += "...";
    return "'" + out + "'";
}

// A cursor over one line. It keeps a view of the text and a reference to the file name, so both
// must outlive it.
class LineReader {
public:
    LineReader(std::string_view text, const std::string& file, int line) : rest_(text), file_(file), line_(line) {}

    [[noreturn]] void fail(const std::string& reason) const {
        throw ScriptReader::Error(file_ + ":" + std::to_string(line_) + ": " + reason);
    }

    std::string_view word(const char* what) {
        std::string_view w = nextWord(rest_);
        if (w.empty()) fail(std::string("missing ") + what);
        return w;
    }

    // The number must fill the whole word: "12x" stops at the x and is refused. A value too large
    // for Int comes back as an error in ec instead of wrapping, and an unsigned Int takes no minus
    // sign.
    template <typename Int>
    Int integer(const char* what, Int low, Int high) {
        std::string_view w = word(what);
        Int value{};
        auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
        if (ec != std::errc() || end != w.data() + w.size() || value < low || value > high) {
            fail(std::string(what) + " must be a whole number from " + std::to_string(low) + " to " +
                 std::to_string(high) + ", got " + shown(w));
        }
        return value;
    }

    double coordinate(const char* what) {
        std::string_view w = word(what);
        double value = 0;
        // The fixed format takes no exponent, so "1e3" stops at the e and is refused. "inf" and
        // "nan" do parse, hence the isfinite test. Negative values pass here; points outside the
        // screen are refused when the script is played.
        auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value, std::chars_format::fixed);
        if (ec != std::errc() || end != w.data() + w.size() || !std::isfinite(value) || std::abs(value) > 1e6) {
            fail(std::string(what) + " must be a number of pixels, got " + shown(w));
        }
        return value;
    }

    // Everything left on the line, as one file name (it may hold blanks).
    std::string fileName() {
        std::string_view name = trim(rest_);
        if (name.empty()) fail("missing file name");
        if (name.find('\0') != std::string_view::npos) fail("file name holds a NUL byte");
        // Uses up the line, so the end() call in parseLine finds nothing left over.
        rest_ = {};
        return std::string(name);
    }

    void end() {
        std::string_view extra = trim(rest_);
        if (!extra.empty()) fail("unexpected " + shown(nextWord(extra)) + " at the end of the line");
    }

private:
    std::string_view rest_;
    const std::string& file_;
    int line_;
};

ScriptCommand parseLine(std::string_view text, const std::string& file, int line) {
    LineReader in(text, file, line);
    ScriptCommand command;
    command.line = line;
    command.frame = in.integer<std::uint64_t>("frame number", 0, ScriptReader::maxFrame);
    const std::string_view name = in.word("command");
    auto point = [&](double& x, double& y) {
        x = in.coordinate("X");
        y = in.coordinate("Y");
    };
    if (name == "tap" || name == "down" || name == "move" || name == "up") {
        command.kind = name == "tap" ? Kind::tap : name == "down" ? Kind::down : name == "move" ? Kind::move : Kind::up;
        point(command.x, command.y);
    } else if (name == "drag") {
        // "30 drag 10 20 200 20 5" gives frame 30, start (10, 20), end (200, 20) and 5 steps.
        command.kind = Kind::drag;
        point(command.x, command.y);
        point(command.x2, command.y2);
        command.steps = in.integer<int>("STEPS", 1, ScriptReader::maxSteps);
    } else if (name == "key") {
        const std::string_view key = in.word("key name");
        if (key != "back") in.fail("unknown key " + shown(key) + " (only 'back' is known)");
        command.kind = Kind::keyBack;
    } else if (name == "deactivate") {
        command.kind = Kind::deactivate;
    } else if (name == "activate") {
        command.kind = Kind::activate;
    } else if (name == "screenshot" || name == "dump") {
        command.kind = name == "dump" ? Kind::dump : Kind::screenshot;
        command.file = in.fileName();
    } else if (name == "sync") {
        command.kind = Kind::sync;
    } else if (name == "quit") {
        command.kind = Kind::quit;
    } else {
        in.fail("unknown command " + shown(name));
    }
    in.end();
    return command;
}

}  // namespace

std::vector<ScriptCommand> ScriptReader::read(std::string_view text, const std::string& fileName) {
    std::vector<ScriptCommand> commands;
    int line = 0;
    while (!text.empty()) {
        // Blank and comment lines are counted too, so the number in an error matches the line in
        // the file.
        ++line;
        const std::size_t newline = text.find('\n');
        std::string_view current = text.substr(0, newline);
        // A last line without a newline takes all that is left, which empties the text and ends
        // the loop.
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        if (auto command = readLine(current, fileName, line)) commands.push_back(std::move(*command));
    }
    // The sort must be stable: lines for frames 10, 5 and 10 come out as 5, then both 10s in the
    // order written.
    std::stable_sort(commands.begin(), commands.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.frame < b.frame; });
    return commands;
}

std::optional<ScriptCommand> ScriptReader::readLine(std::string_view text, const std::string& fileName, int line) {
    text = trim(text);
    // '#' starts a comment only as the first character that is not blank. After a command it is an
    // unexpected word, or part of the file name of a screenshot or dump.
    if (text.empty() || text.front() == '#') return std::nullopt;
    return parseLine(text, fileName, line);
}

std::vector<ScriptCommand> ScriptReader::readFile(const std::string& path) {
    // Read by hand, so that every way a file can fail to read (a folder, no permission, an
    // input error) comes back as its reason rather than as a stream exception.
    auto fail = [&path](int error) -> std::vector<ScriptCommand> {
        // Always throws; the vector return type only lets callers write "return fail(...)".
        throw Error(path + ": cannot read the script: " + std::strerror(error));
    };
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(errno);
    struct stat info {};
    // A folder can be opened for reading without an error, so it is caught here and reported as
    // EISDIR.
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        return fail(EISDIR);
    }
    std::string text;
    char bytes[65536];
    for (;;) {
        const ssize_t n = ::read(fd, bytes, sizeof bytes);
        // A signal can interrupt the read before it has any bytes; that is no fault of the file,
        // so it is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved before close, which may overwrite errno.
            const int error = errno;
            ::close(fd);
            return fail(error);
        }
        if (n == 0) break;
        text.append(bytes, std::size_t(n));
        // Checked after each chunk, so the text passes the limit by at most one chunk of 65536
        // bytes before the reading stops.
        if (text.size() > maxFileBytes) {
            ::close(fd);
            throw Error(path + ": cannot read the script: larger than " + std::to_string(maxFileBytes) + " bytes");
        }
    }
    ::close(fd);
    return read(text, path);
}

}  // namespace host
