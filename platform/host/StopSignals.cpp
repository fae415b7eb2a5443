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
    // No SA_RESTART: a blocking read returns, so a wait for input notices the signal.
    action.sa_flags = SA_RESETHAND;
    for (int number : {SIGTERM, SIGINT}) sigaction(number, &action, nullptr);
}

int StopSignals::received() { return stopSignal; }

}  // namespace host
