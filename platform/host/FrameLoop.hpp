#pragma once
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ads/AdNetwork.hpp"
#include "platform/host/AudioOutput.hpp"
#include "platform/display/Stage.hpp"
#include "platform/host/FrameClock.hpp"
#include "platform/host/FrameQueue.hpp"
#include "platform/host/Host.hpp"
#include "platform/host/InputRouter.hpp"
#include "platform/host/Platform.hpp"
#include "platform/host/ProgramInfo.hpp"
#include "platform/host/RunOptions.hpp"
#include "platform/host/ScriptPlayer.hpp"
#include "platform/host/Window.hpp"
#include "platform/media/image/ImageLoader.hpp"
#include "platform/render/SdlRenderer.hpp"

namespace host {

// One run of the game: the window or off-screen picture, the stage, sound, adverts and
// the script, stepped one fixed frame at a time. Per frame: window events and the
// script's input (touches and BACK to the advert overlay first, then the stage), the
// frame queue, the stage's animation, sound and adverts, timers, the clock, the picture
// (the stage, the host's overlay, the adverts), then the frame's screenshots and dumps
// (the three trees, in that order), the log written out, then the answers to the frame's
// syncs ("sync FRAME" on standard output).
class FrameLoop {
public:
    // Throws std::runtime_error when the video or sound output cannot be opened.
    FrameLoop(const ProgramInfo& program, const RunOptions& options, const std::filesystem::path& storage,
              const std::filesystem::path& assets, ScriptPlayer script, std::ostream& log);
    ~FrameLoop();

    Platform& platform() { return *platform_; }

    // Names of the roots a dump writes after the game's stage: the host's overlay (the
    // splash) and the advert placeholders.
    static constexpr const char* kHostOverlayName = "hostOverlay";
    static constexpr const char* kAdvertOverlayName = "advertOverlay";

    // Runs frames until the game, the script or --frames ends the run (without --frames,
    // the end of a live script's input ends it too); the exit status: 0, 1 when a
    // screenshot, dump or sync answer could not be written, 2 after a bad script line
    // (reported on standard error).
    int run();

private:
    void input(const ScriptCommand& command);
    void render(const std::vector<ScriptCommand>& outputs, bool last);
    // A screenshot or dump that could not be written: said in the log (and on standard
    // error when the log goes to a file); the run will end with status 1.
    void failedWrite(const std::string& what, const std::string& path, const std::string& reason);
    // "sync FRAME" on standard output, at once, for the player waiting on the other end.
    // False when an answer could not be written: the player is gone, and the run ends
    // with status 1.
    bool answer(const std::vector<ScriptCommand>& outputs);
    // A resized window: the stages and the advert placeholders take the new drawable size.
    void followScreenSize();
    void pace();

    ProgramInfo program_;
    RunOptions options_;
    std::ostream& log_;
    FrameClock clock_;
    FrameQueue queue_;
    Host host_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<render::SdlRenderer> renderer_;
    std::shared_ptr<display::Stage> stage_;
    std::shared_ptr<display::Stage> overlay_;    // the host's own display list above the game (splash)
    std::shared_ptr<display::Stage> adverts_;    // the advert placeholders, above everything
    std::unique_ptr<media::ImageLoader> images_;
    std::unique_ptr<AudioOutput> audio_;
    std::unique_ptr<ads::AdNetwork> ads_;  // goes before the stage its overlay is drawn on
    std::unique_ptr<InputRouter> router_;
    std::unique_ptr<Platform> platform_;
    ScriptPlayer script_;
    bool quitAfterFrame_ = false;
    bool outputsWritten_ = true;
    std::uint64_t nextFrameTicks_ = 0;
};

}  // namespace host
