// The game's executable: the runner opens the window (or runs headless) and starts the
// game on its stage.
#include "platform/host/Runner.hpp"

int main(int argc, char** argv) {
    // Nothing of the game is plugged in yet: the stage stays empty.
    return host::Runner::run(argc, argv, [](host::Platform&) {});
}
