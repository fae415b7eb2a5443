#pragma once
#include <memory>
#include <vector>

#include "platform/display/Image.hpp"
#include "platform/tween/Animatable.hpp"

namespace display {

// A frame sequence shown at a fixed rate while it is on a juggler and playing.
// After the last frame it dispatches "complete": a looping clip then starts over, a
// clip that does not loop stays on its last frame.
class MovieClip : public Image, public tween::Animatable {
public:
    MovieClip(std::vector<std::shared_ptr<Texture>> frames, double fps = 12);

    std::string_view className() const override { return "MovieClip"; }

    void play() { playing_ = true; }
    void pause() { playing_ = false; }
    void stop();  // pauses and goes back to frame 0
    bool isPlaying() const { return playing_; }
    // A clip that does not loop has shown its last frame through.
    bool isComplete() const;

    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    double fps() const { return fps_; }
    void setFps(double fps);
    int numFrames() const { return int(frames_.size()); }
    int currentFrame() const { return currentFrame_; }
    void setCurrentFrame(int frame);  // clamped to the frames; shown at once
    double totalTime() const;
    const std::vector<std::shared_ptr<Texture>>& frames() const { return frames_; }

    void advanceTime(double seconds) override;
    // Also leaves the juggler that holds it.
    void dispose() override;

private:
    void showFrame(int frame);

    std::vector<std::shared_ptr<Texture>> frames_;
    double fps_;
    double currentTime_ = 0;
    int currentFrame_ = 0;
    bool loop_ = true;
    bool playing_ = true;
};

}  // namespace display
