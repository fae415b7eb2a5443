/*
 * Turns the bytes arriving on a descriptor into script commands, one line at a time. next() cuts
 * lines out of buffer_ and calls fill() only when no newline is there, so bytes read past a line
 * wait for the following call. Once the input ends or a stop is seen, ended_ keeps next() from
 * reading again.
 */
#include "platform/host/LiveScript.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/host/ScriptReader.hpp"

namespace host {

namespace {

// How long one wait for input lasts before `stop` is asked again.
constexpr int pollMilliseconds = 50;

}  // namespace

LiveScript::LiveScript(int fd, std::string name, std::function<bool()> stop)
    : fd_(fd), name_(std::move(name)), stop_(std::move(stop)) {}

bool LiveScript::fill() {
    for (;;) {
        // Asked before every wait, so silent input holds up a stop for about 50 ms at most.
        if (stop_ && stop_()) return false;
        pollfd waiting{.fd = fd_, .events = POLLIN, .revents = 0};
        const int ready = ::poll(&waiting, 1, pollMilliseconds);
        if (ready < 0 && errno != EINTR) throw ScriptReader::Error(name_ + ": cannot read: " + std::strerror(errno));
        if (ready <= 0) continue;
        char bytes[4096];
        const ssize_t got = ::read(fd_, bytes, sizeof bytes);
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            throw ScriptReader::Error(name_ + ": cannot read: " + std::strerror(errno));
        }
        if (got == 0) return false;
        buffer_.append(bytes, std::size_t(got));
        return true;
    }
}

std::optional<ScriptCommand> LiveScript::next() {
    while (!ended_) {
        const std::size_t newline = buffer_.find('\n');
        if (newline == std::string::npos) {
            // Only an unfinished line is measured: 65536 bytes without a newline still pass, 65537
            // throw. line_ counts the lines already taken, hence the + 1.
            if (buffer_.size() > maxLine) {
                throw ScriptReader::Error(name_ + ":" + std::to_string(line_ + 1) + ": line longer than " +
                                          std::to_string(maxLine) + " bytes");
            }
            if (fill()) continue;
            ended_ = true;
            // A last line without its newline still counts; a line cut by a stop does not.
            if (buffer_.empty() || (stop_ && stop_())) break;
        }
        const std::string text = buffer_.substr(0, newline);
        // The last line has no newline to skip, and npos + 1 would wrap to 0 and erase nothing.
        buffer_.erase(0, newline == std::string::npos ? std::string::npos : newline + 1);
        // Lines that yield no command are counted too, which keeps the numbers in messages true to
        // the input.
        if (auto command = ScriptReader::readLine(text, name_, ++line_)) return command;
    }
    return std::nullopt;
}

}  // namespace host
