#pragma once

namespace host {

// SIGTERM and SIGINT end a run as a quit does: the frame loop sees the signal at its next
// frame (a wait for script input sees it at once), the game shuts down, the save is
// closed, the log is written, and the exit status is 128 + the signal's number.
class StopSignals {
public:
    // Takes over both signals for this process (SDL is told to leave them alone), and
    // ignores SIGPIPE.
    static void install();
    // The signal that asked the run to stop; 0 when none did.
    static int received();
};

}  // namespace host
