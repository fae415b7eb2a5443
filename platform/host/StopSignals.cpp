#include "platform/host/StopSignals.hpp"

#include <signal.h>

#include <initializer_list>

namespace host {

namespace {

// A signal handler can only leave a mark; this is the one the loop reads.
volatile sig_atomic_t stopSignal = 0;

void onStopSignal(int number) { stopSignal = number; }

}  // namespace

void StopSignals::install() {
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a blocking read returns, so a wait for input notices the signal. The
    // handler stays: a signal sent twice (`timeout` sends it to the child and to its group)
    // still ends the run the same way.
    action.sa_flags = 0;
    for (int number : {SIGTERM, SIGINT}) sigaction(number, &action, nullptr);
    // A player that stopped reading the sync answers makes a write fail, not the run end
    // before its save is closed.
    ::signal(SIGPIPE, SIG_IGN);
}

int StopSignals::received() { return stopSignal; }

}  // namespace host
