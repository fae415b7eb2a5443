/*
 * Turns elapsed time into a frame index and shows that frame as the image's texture. currentTime_
 * and currentFrame_ are kept in step, whether time advances or a frame is set directly.
 */
#include "platform/display/MovieClip.hpp"

#include <algorithm>
#include <cmath>

namespace display {

MovieClip::MovieClip(std::vector<std::shared_ptr<Texture>> frames, double fps)
    : Image(frames.empty() ? nullptr : frames.front()), frames_(std::move(frames)), fps_(fps > 0 ? fps : 12) {}

void MovieClip::stop() {
    playing_ = false;
    showFrame(0);
}

bool MovieClip::isComplete() const {
    return !loop_ && !frames_.empty() && currentTime_ >= totalTime();
}

void MovieClip::setFps(double fps) {
    if (fps <= 0) return;
    fps_ = fps;
    // Restarts the current frame's time at the new rate: frame 6 moves from 0.5 s at 12 fps to
    // 0.25 s at 24.
    currentTime_ = currentFrame_ / fps_;
}

double MovieClip::totalTime() const {
    return double(frames_.size()) / fps_;
}

void MovieClip::setCurrentFrame(int frame) {
    if (frames_.empty()) return;
    showFrame(std::clamp(frame, 0, numFrames() - 1));
}

void MovieClip::showFrame(int frame) {
    currentFrame_ = frames_.empty() ? 0 : frame;
    currentTime_ = frame / fps_;
    if (!frames_.empty()) setTexture(frames_[std::size_t(frame)]);
}

void MovieClip::advanceTime(double seconds) {
    if (!playing_ || seconds <= 0 || frames_.empty() || isComplete()) return;
    const double total = totalTime();
    currentTime_ += seconds;
    bool completed = false;
    if (reached(currentTime_, total)) {
        completed = true;
        // The overshoot carries into the next round: 1.3 s of a 1 s loop continues at 0.3 s.
        // Several rounds in one step still give one "complete".
        currentTime_ = loop_ ? std::fmod(std::max(0.0, currentTime_ - total), total) : total;
    }
    // The small addend stops rounding from showing the previous frame; the cap keeps a time equal
    // to the total on the last frame.
    const int frame = std::min(int(currentTime_ * fps_ + 1e-9), numFrames() - 1);
    if (frame != currentFrame_) {
        currentFrame_ = frame;
        setTexture(frames_[std::size_t(frame)]);
    }
    // Sent last, so handlers see the new frame and may change the clip.
    if (completed) dispatchEventWith("complete");
}

void MovieClip::dispose() {
    removeFromJuggler();
    Image::dispose();
}

}  // namespace display
