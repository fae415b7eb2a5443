/*
 * Owns the parts of a run and steps them in a fixed order, one frame per turn of the loop in run.
 * Window events and script commands meet in the same router and host, then completions, animation,
 * sound, adverts and timers advance before the picture is drawn. Commands that need the finished
 * picture are set aside in outputs: render serves screenshots and dumps, and answer serves syncs
 * once the log is flushed. Failed writes are remembered in outputsWritten_ and turn into the exit
 * status at the end.
 */
#include "platform/host/FrameLoop.hpp"

#include <SDL.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string_view>
#include <stdexcept>

#include "platform/display/TreeDump.hpp"
#include "platform/host/OutputFile.hpp"
#include "platform/host/ScriptReader.hpp"
#include "platform/host/StopSignals.hpp"

namespace host {

namespace {

Host::Settings hostSettings(const RunOptions& options, const std::filesystem::path& storage) {
    return {.storageDirectory = storage,
            .fullScreenWidth = options.width,
            .fullScreenHeight = options.height,
            .headless = options.headless};
}

}  // namespace

// Members are built in the order the class declares them, so clock_ exists before host_, which
// keeps a reference to it. The body then goes from the picture to the stages, sound and adverts,
// because the router and the platform are made from all of these.
FrameLoop::FrameLoop(const ProgramInfo& program, const RunOptions& options, const std::filesystem::path& storage,
                     const std::filesystem::path& assets, ScriptPlayer script, std::ostream& log)
    : program_(program),
      options_(options),
      log_(log),
      clock_(program.fps),
      host_(clock_, hostSettings(options, storage), log),
      script_(std::move(script)) {
    int width = options.width, height = options.height;
    if (options.headless) {
        renderer_ = render::SdlRenderer::offscreen(width, height);
    } else {
        window_ = std::make_unique<Window>(width, height, program.title, log);
        renderer_ = render::SdlRenderer::forWindow(window_->sdl());
        // The drawable size replaces the requested one here, since a window may not get the pixels
        // it asked for. Everything built below uses the new width and height, as does the host.
        window_->drawableSize(width, height);
        host_.setFullScreenSize(width, height);
    }
    // Both branches can leave renderer_ null, so one test serves them. The throw destroys the
    // members already built, though the destructor's own body does not run.
    if (!renderer_) throw std::runtime_error(std::string("cannot start the renderer: ") + SDL_GetError());
    host_.keepAwake();
    // Headless, a gap between frames waits for the files in flight, so that a run gives the
    // same frames whatever the machine's speed; a window never waits for them.
    queue_.setWaits(options.headless);
    // Makes frameDrawn, not the end of runPending, count the frames. In run the queue goes before
    // the animation, so without this, work that the animation posts with postAfter would wait one
    // gap longer than needed.
    queue_.followFrames();

    stage_ = std::make_shared<display::Stage>(width, height);
    images_ = std::make_unique<media::ImageLoader>(media::AssetRoot(assets), queue_);
    auto logLine = [&log](const std::string& line) { log << line << '\n'; };
    audio_ = std::make_unique<AudioOutput>(options.headless, program.fps, assets, queue_, logLine);
    ads_ = std::make_unique<ads::AdNetwork>(ads::AdNetwork::receiveFramesAt(program.fps), logLine);
    ads_->setScreenSize(width, height);
    overlay_ = std::make_shared<display::Stage>(width, height);
    overlay_->setName(kHostOverlayName);
    adverts_ = std::make_shared<display::Stage>(width, height);
    adverts_->setName(kAdvertOverlayName);
    adverts_->addChild(ads_->overlay());
    router_ = std::make_unique<InputRouter>(host_, *ads_, *stage_, *adverts_);
    platform_.reset(new Platform{host_, stage_, overlay_, queue_, clock_, *images_, audio_->engine(), *ads_, assets,
                                 options.seed.value_or(0), log, audio_->sharedEngine()});

    log_ << program.name << ": " << (options.headless ? "headless, " : "") << width << "x" << height << " pixels, "
         << program.fps << " fps, assets " << assets.string() << ", storage "
         << storage.string() << '\n';
}

// Members go in reverse order of declaration: the platform and the router, made from the others,
// go first, and the renderer goes before the window it draws in.
FrameLoop::~FrameLoop() = default;

// Plays a script command through the same router and host calls that serve window input. Every
// scripted touch is finger 0, so a script cannot hold two fingers down at once.
void FrameLoop::input(const ScriptCommand& command) {
    using Kind = ScriptCommand::Kind;
    switch (command.kind) {
        case Kind::down: router_->touch(0, display::TouchPhase::Began, command.x, command.y); break;
        case Kind::move: router_->touch(0, display::TouchPhase::Moved, command.x, command.y); break;
        case Kind::up: router_->touch(0, display::TouchPhase::Ended, command.x, command.y); break;
        case Kind::keyBack: router_->back(); break;
        case Kind::deactivate: host_.setActive(false); break;
        case Kind::activate: host_.setActive(true); break;
        // Only sets a flag: the frame's remaining commands still run and its picture is still
        // drawn before the loop ends.
        case Kind::quit: quitAfterFrame_ = true; break;
        case Kind::tap:
        case Kind::drag:
        case Kind::screenshot:
        case Kind::dump:
        case Kind::sync: break;  // spread by the player, or done after the frame is drawn
    }
}

int FrameLoop::run() {
    const Window::Input windowInput{
        .touch = [this](int id, display::TouchPhase phase, double x, double y) { router_->touch(id, phase, x, y); },
        .back = [this] { router_->back(); },
        .deviceReset = [this] { renderer_->onDeviceReset(); },
    };
    int status = 0;
    for (;;) {
        std::vector<ScriptCommand> outputs;
        if (window_) {
            window_->pollEvents(host_, windowInput);
            // Comes before the script is read, so that the stages already have the size against
            // which this frame's commands are placed.
            followScreenSize();
        }
        std::vector<ScriptCommand> due;
        try {
            due = script_.commandsAt(clock_.frame(), host_.fullScreenWidth(), host_.fullScreenHeight());
        } catch (const ScriptReader::Error& e) {
            std::cerr << program_.name << ": " << e.what() << '\n';
            log_ << program_.name << ": " << e.what() << '\n';
            // Leaves before anything of this frame is played or drawn, so the --screenshot picture
            // is not written either. The exit listeners below still run.
            status = 2;
            break;
        }
        for (const ScriptCommand& command : due) {
            using Kind = ScriptCommand::Kind;
            // Held back until the frame is drawn, so a dump for frame 5 shows the effect of all of
            // frame 5's input, even of commands listed after it.
            if (command.kind == Kind::screenshot || command.kind == Kind::dump || command.kind == Kind::sync) {
                outputs.push_back(command);
            } else {
                input(command);
            }
        }
        queue_.runPending();
        stage_->advanceTime(clock_.frameSeconds());
        audio_->update();
        ads_->update();
        host_.advanceTimers();
        clock_.tick();
        // A stop signal ends the run as a quit does, after this frame.
        const int stop = StopSignals::received();
        if (stop != 0 && status == 0) status = 128 + stop;
        // A live script's input that has ended, everything read played, ends a run that
        // has no --frames to go on to.
        const bool inputOver = !options_.frames && script_.live() && script_.played();
        // Tested after the tick, so the count includes the current frame: with --frames 3, frames
        // 0, 1 and 2 run, and the tick in frame 2 makes the count 3. It must be known before
        // render, which saves the final screenshot while the picture is still at hand.
        const bool last = stop != 0 || quitAfterFrame_ || host_.quitRequested() || inputOver ||
                          (options_.frames && clock_.frame() >= *options_.frames);
        render(outputs, last);
        // Must follow render: it releases work posted with postAfter during this frame to the next
        // gap.
        queue_.frameDrawn();
        // The frame's lines reach the log file before it is answered: a run killed later
        // leaves every line of the frames it finished.
        log_.flush();
        const bool answered = answer(outputs);
        // The last frame's syncs are answered too, before the loop ends.
        if (last || !answered) break;
        if (window_) pace();
    }
    if (status == 0 && !script_.finished()) log_ << "script: the run ended before its last lines were played\n";
    host_.exit();
    // A script error or a stop signal outranks a failed write: after SIGTERM (15) the status is
    // 143 even if a screenshot was lost.
    return status != 0 ? status : outputsWritten_ ? 0 : 1;
}

// Does not stop the run by itself: after a lost screenshot or dump the frames go on, and only the
// final status tells.
void FrameLoop::failedWrite(const std::string& what, const std::string& path, const std::string& reason) {
    const std::string message = "cannot write " + what + " " + path + ": " + reason;
    log_ << message << '\n';
    if (options_.log) std::cerr << program_.name << ": " << message << '\n';
    outputsWritten_ = false;
}

// Writes straight to the descriptor, so no stream buffer can hold an answer back. A write may take
// only part of the line: if 5 of the 8 bytes of "sync 12" and its newline go out, the loop sends
// the remaining 3. A call interrupted by a signal is repeated, and a result of zero counts as
// failure so that the loop cannot spin.
bool FrameLoop::answer(const std::vector<ScriptCommand>& outputs) {
    for (const ScriptCommand& command : outputs) {
        if (command.kind != ScriptCommand::Kind::sync) continue;
        const std::string line = "sync " + std::to_string(command.frame) + "\n";
        std::string_view left = line;
        while (!left.empty()) {
            const ssize_t n = ::write(STDOUT_FILENO, left.data(), left.size());
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                failedWrite("the sync answer", std::to_string(command.frame) + " to standard output",
                            n < 0 ? std::strerror(errno) : "nothing written");
                return false;
            }
            left.remove_prefix(std::size_t(n));
        }
    }
    return true;
}

// Paints from back to front: the game, the host's overlay, the adverts. Screenshots are taken
// after all three and before endFrame, while the finished picture is still in the renderer.
void FrameLoop::render(const std::vector<ScriptCommand>& outputs, bool last) {
    renderer_->beginFrame(0x000000);
    stage_->paint(*renderer_);
    overlay_->paint(*renderer_);
    adverts_->paint(*renderer_);
    auto screenshot = [this](const std::string& path) {
        std::string png, reason;
        // Nothing is written when the capture fails, and reason then holds the message of
        // whichever step failed.
        if (!renderer_->screenshotPng(png, &reason) || !OutputFile::writeWhole(path, png, reason)) {
            failedWrite("the screenshot", path, reason);
        }
    };
    for (const ScriptCommand& command : outputs) {
        if (command.kind == ScriptCommand::Kind::screenshot) {
            screenshot(command.file);
        } else if (command.kind == ScriptCommand::Kind::dump) {
            std::ostringstream out;
            // The game's tree, then what the host draws above it, each under its own
            // named root, so that a reader finds the splash and the advert placeholders.
            display::writeTreeDump(*stage_, out);
            display::writeTreeDump(*overlay_, out);
            display::writeTreeDump(*adverts_, out);
            std::string reason;
            if (!OutputFile::writeWhole(command.file, out.str(), reason)) failedWrite("the dump", command.file, reason);
        }
    }
    if (last && options_.screenshot) screenshot(options_.screenshot->string());
    renderer_->endFrame();
}

// Comparing with the game's stage alone is enough, because all three stages are built and resized
// together.
void FrameLoop::followScreenSize() {
    const double width = host_.fullScreenWidth(), height = host_.fullScreenHeight();
    if (width == stage_->stageWidth() && height == stage_->stageHeight()) return;
    stage_->setStageSize(width, height);
    overlay_->setStageSize(width, height);
    adverts_->setStageSize(width, height);
    ads_->setScreenSize(width, height);
}

void FrameLoop::pace() {
    // Game time steps one frame at a time whatever the display does; this only keeps a
    // window run from going faster than the frame rate.
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 period = frequency / Uint64(program_.fps);
    const Uint64 now = SDL_GetPerformanceCounter();
    // The first call starts the schedule at now. A delay of more than four periods (about 67 ms at
    // 60 fps) restarts it, so that the game does not race through the lost frames, while a smaller
    // one is made up by skipping the wait.
    if (nextFrameTicks_ == 0 || now > nextFrameTicks_ + 4 * period) nextFrameTicks_ = now;  // fell behind
    nextFrameTicks_ += period;
    // Rounds down to whole milliseconds: 16.67 ms becomes a delay of 16. The error does not add
    // up, because the next deadline is counted from the last deadline and not from the moment of
    // waking.
    if (nextFrameTicks_ > now) SDL_Delay(Uint32((nextFrameTicks_ - now) * 1000 / frequency));
}

}  // namespace host
