// The built game driven as it goes: a test player starts one headless run whose script is
// its standard input, writes a few lines, waits for the run to answer a sync at a frame,
// reads what that frame showed (a display-tree dump) and decides its next lines.
//
//     RunnerSession run(dir, {"--storage", storage.string(), "--log", "log.txt"});
//     const Dump menu = run.look(120);             // frame 120's tree, the run waits there
//     run.tap(121, menu.find("Button", "story"));  // any lines for frames after 120
//     const Dump map = run.look(200);
//     EXPECT_EQ(run.finish(200 + 1), 0);            // quit after frame 201; the exit status
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/Dump.hpp"
#include "tests/support/Slurp.hpp"

namespace e2e {

using testsupport::slurp;

class RunnerSession {
public:
    // Seconds a sync answer or the end of the run is waited for before the run is given up
    // (the sanitizer build is slow; a run that hangs still fails the test).
    static constexpr int kWaitSeconds = 180;

    // Starts `quenbrook --headless --seed 7 --script - FLAGS…` in `dir` (its relative
    // paths, the dumps among them, land there); a --seed among the flags wins. Standard
    // error goes to dir/runner-err.txt.
    RunnerSession(std::filesystem::path dir, const std::vector<std::string>& flags) : dir_(std::move(dir)) {
        ::signal(SIGPIPE, SIG_IGN);  // a run that ended early must fail a send, not the test program
        std::vector<std::string> args{std::string(QB_BUILD_DIR) + "/quenbrook", "--headless", "--seed", "7", "--script",
                                      "-"};
        args.insert(args.end(), flags.begin(), flags.end());
        int in[2], out[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) {
            error_ = std::string("cannot make pipes: ") + std::strerror(errno);
            return;
        }
        const std::string errPath = (dir_ / "runner-err.txt").string();
        std::vector<char*> argv;  // made before the fork: the child only calls what is safe there
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_ = ::fork();
        if (pid_ == 0) {
            const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (::chdir(dir_.c_str()) != 0 || err < 0 || ::dup2(in[0], 0) < 0 || ::dup2(out[1], 1) < 0 ||
                ::dup2(err, 2) < 0)
                ::_exit(127);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        input_ = in[1];
        output_ = out[0];
        if (pid_ < 0) error_ = std::string("cannot start the runner: ") + std::strerror(errno);
    }

    RunnerSession(const RunnerSession&) = delete;
    RunnerSession& operator=(const RunnerSession&) = delete;

    // A run still going is ended: its input closed, then a SIGTERM, then a SIGKILL.
    ~RunnerSession() {
        if (pid_ > 0 && status_ < 0) {
            closeInput();
            if (!waitForExit(2)) {
                ::kill(pid_, SIGTERM);
                if (!waitForExit(5)) {
                    ::kill(pid_, SIGKILL);
                    waitForExit(-1);
                }
            }
        }
        closeInput();
        if (output_ >= 0) ::close(output_);
    }

    // Writes script lines as they are ("10 tap 5 6\n"); a missing last newline is added.
    // False once the run no longer reads. Every line but the syncs also goes to
    // dir/session-script.txt: a script that plays the same run again with `--script`.
    bool send(std::string lines) {
        if (lines.empty()) return true;
        if (lines.back() != '\n') lines += '\n';
        record(lines);
        for (std::size_t done = 0; done < lines.size();) {
            if (input_ < 0) return fail("the run's input is closed");
            const ssize_t n = ::write(input_, lines.data() + done, lines.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return fail(std::string("cannot write to the run: ") + std::strerror(errno));
            done += std::size_t(n);
        }
        return true;
    }

    // A tap at the centre of `target`; false (and a reason in error()) without a target.
    bool tap(std::uint64_t frame, const Shown* target) {
        if (target == nullptr) return fail("nothing to tap at frame " + std::to_string(frame));
        return tap(frame, target->centreX(), target->centreY());
    }
    bool tap(std::uint64_t frame, double x, double y) {
        return send(std::to_string(frame) + " tap " + number(x) + " " + number(y));
    }
    // Down at (x1, y1), moved over `steps` frames to (x2, y2), lifted on the frame after.
    bool drag(std::uint64_t frame, double x1, double y1, double x2, double y2, int steps) {
        return send(std::to_string(frame) + " drag " + number(x1) + " " + number(y1) + " " + number(x2) + " " +
                    number(y2) + " " + std::to_string(steps));
    }

    // Lets the run go on to `frame` and waits there: true once it answered "sync FRAME"
    // (the frame's dumps and screenshots are written by then). The next lines sent may
    // be for any later frame.
    bool sync(std::uint64_t frame) {
        if (!send(std::to_string(frame) + " sync")) return false;
        const std::string expected = "sync " + std::to_string(frame);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kWaitSeconds);
        for (;;) {
            const std::size_t newline = read_.find('\n');
            if (newline != std::string::npos) {
                const std::string line = read_.substr(0, newline);
                read_.erase(0, newline + 1);
                if (line == expected) {
                    next_ = frame + 1;
                    return true;
                }
                continue;  // nothing else is written there, but a stray line is no answer
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return fail("no answer to sync " + std::to_string(frame) + " in time");
            pollfd waiting{.fd = output_, .events = POLLIN, .revents = 0};
            const int ready = ::poll(&waiting, 1, int(left.count()));
            if (ready < 0 && errno == EINTR) continue;
            if (ready <= 0) continue;
            char bytes[512];
            const ssize_t n = ::read(output_, bytes, sizeof bytes);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                waitForExit(5);
                return fail("the run ended (status " + std::to_string(status_) + ") before it answered sync " +
                            std::to_string(frame));
            }
            read_.append(bytes, std::size_t(n));
        }
    }

    // The display tree of `frame`: dumped there, read once the run answered, its file
    // removed. An empty dump (and a reason in error()) when the run did not answer.
    Dump look(std::uint64_t frame) {
        const std::string name = "session-dump-" + std::to_string(frame) + ".txt";
        dump_.clear();
        if (send(std::to_string(frame) + " dump " + name) && sync(frame)) {
            dump_ = slurp(dir_ / name);
            std::filesystem::remove(dir_ / name);
        }
        return Dump(dump_);
    }
    // The text of the last dump `look` read, for failure messages.
    const std::string& lastDump() const { return dump_; }

    // The first frame the next lines may be for: the one after the last answered sync.
    std::uint64_t frame() const { return next_; }

    // Ends the input (after a quit at `quitFrame`, when one is given) and waits for the
    // run to end: its exit status, 128 + the signal when a signal ended it, -1 when it
    // did not end in time (it is killed then).
    int finish(std::optional<std::uint64_t> quitFrame = std::nullopt) {
        if (quitFrame) send(std::to_string(*quitFrame) + " quit");
        closeInput();
        if (!waitForExit(kWaitSeconds)) {
            fail("the run did not end in time");
            ::kill(pid_, SIGKILL);
            waitForExit(-1);
            return -1;
        }
        return status_;
    }

    // Sends a signal to the run (SIGTERM, SIGINT).
    void signal(int number) {
        if (pid_ > 0 && status_ < 0) ::kill(pid_, number);
    }

    // Why the last call failed, with what the run wrote on standard error.
    std::string error() const { return error_ + "\n" + slurp(dir_ / "runner-err.txt"); }

private:
    static std::string number(double v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }

    void record(const std::string& lines) {
        if (!script_) script_.open(dir_ / "session-script.txt");
        for (std::size_t at = 0; at < lines.size();) {
            const std::size_t end = lines.find('\n', at);
            const std::string line = lines.substr(at, end - at);
            if (!line.ends_with(" sync")) script_ << line << '\n';
            at = end + 1;
        }
        script_.flush();
    }

    bool fail(std::string reason) {
        error_ = std::move(reason);
        return false;
    }

    void closeInput() {
        if (input_ >= 0) ::close(input_);
        input_ = -1;
    }

    // True once the run has ended (its status kept); waits up to `seconds` (-1: for ever).
    bool waitForExit(int seconds) {
        if (status_ >= 0) return true;
        if (pid_ <= 0) return false;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        for (;;) {
            int raw = 0;
            const pid_t done = ::waitpid(pid_, &raw, seconds < 0 ? 0 : WNOHANG);
            if (done == pid_) {
                status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : WIFSIGNALED(raw) ? 128 + WTERMSIG(raw) : 255;
                return true;
            }
            if (done < 0 && errno != EINTR) return false;
            if (seconds >= 0 && std::chrono::steady_clock::now() >= deadline) return false;
            if (seconds >= 0) ::usleep(10'000);
        }
    }

    std::filesystem::path dir_;
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    int status_ = -1;
    std::uint64_t next_ = 0;
    std::string read_;
    std::string dump_;
    std::string error_;
    std::ofstream script_;
};

}  // namespace e2e
