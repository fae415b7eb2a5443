// The executable's entry point, named after it (not main.cpp, which would differ from
// Main.cpp only by case): the runner opens the window (or runs headless) and starts the
// game, Main, on its stage.
#include <memory>

#include "Main.hpp"
#include "application/GameScreenClasses.hpp"
#include "platform/display/Stage.hpp"
#include "platform/host/Platform.hpp"
#include "platform/host/Runner.hpp"
#include "utils/Trace.hpp"

int main(int argc, char** argv) {
    std::shared_ptr<Main> game;
    const int status = host::Runner::run(argc, argv, Main::program(), [&game](host::Platform& platform) {
        // The debug log goes where the runner says: standard error or --log.
        Trace::setSink([&log = platform.log](const std::string& line) { log << line << '\n'; });
        game = std::make_shared<Main>(platform, GameScreenClasses::standard());
        platform.overlay->addChild(game);
    });
    const bool failed = game && game->failed();
    game.reset();
    Trace::setSink({});
    return failed && status == 0 ? 1 : status;
}
