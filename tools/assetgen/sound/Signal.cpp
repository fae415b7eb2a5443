/*
 * Stores interleaved float samples and adds sound to them by frame and channel. Writes through mix
 * and mixPanned obey the periodic flag, which decides whether a frame outside the signal wraps
 * round or is ignored. The remaining methods work on the whole buffer: measuring, scaling, fading
 * its edges or copying it behind a stretch of silence.
 */
#include "tools/assetgen/sound/Signal.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

Signal::Signal(int channels, std::size_t frames, bool periodic)
    : channels_(channels), frames_(frames), periodic_(periodic), data_(frames * channels, 0.0f) {}

void Signal::mix(std::int64_t frame, int channel, double v) {
    const auto length = static_cast<std::int64_t>(frames_);
    // An empty signal would otherwise divide by zero in the modulo below.
    if (length == 0) return;
    if (periodic_) {
        frame %= length;
        // The remainder keeps the sign of frame: with 100 frames, -3 stays -3 and becomes 97 here.
        if (frame < 0) frame += length;
    } else if (frame < 0 || frame >= length) {
        return;
    }
    data_[static_cast<std::size_t>(frame) * channels_ + channel] += static_cast<float>(v);
}

void Signal::mixPanned(std::int64_t frame, double v, double pan) {
    if (channels_ == 1) {
        mix(frame, 0, v);
        return;
    }
    // Equal-power panning, scaled so that the centre passes v unchanged to both sides; a pan of -1
    // gives 1.414 * v on the left and nothing on the right.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
    mix(frame, 0, v * std::cos(angle) * std::numbers::sqrt2);
    mix(frame, 1, v * std::sin(angle) * std::numbers::sqrt2);
}

double Signal::fit(double hz) const {
    if (!periodic_ || hz <= 0.0) return hz;
    const double cycles = std::max(1.0, std::round(hz * seconds()));
    return cycles / seconds();
}

void Signal::addNormalised(const Signal& other, double level) {
    const double p = other.peak();
    // A silent signal has no peak to scale from, so it is skipped rather than divided by zero.
    if (p <= 0.0) return;
    const double factor = level / p;
    const std::size_t count = std::min(data_.size(), other.data_.size());
    for (std::size_t i = 0; i < count; ++i) data_[i] += static_cast<float>(other.data_[i] * factor);
}

Signal Signal::delayed(std::size_t lead) const {
    Signal out(channels_, frames_ + lead, periodic_);
    std::copy(data_.begin(), data_.end(), out.data_.begin() + static_cast<std::ptrdiff_t>(lead * channels_));
    return out;
}

double Signal::peak() const {
    double p = 0.0;
    for (float s : data_) p = std::max(p, static_cast<double>(std::fabs(s)));
    return p;
}

void Signal::scale(double factor) {
    for (float& s : data_) s = static_cast<float>(s * factor);
}

void Signal::fadeEdges(double inSeconds, double outSeconds) {
    // Raises the gain along a half cosine from 0 at the outermost frame towards 1 inside. frameAt
    // turns the distance from an edge into a frame, so one ramp serves both ends. The count is
    // held to the signal's length, and where the two ramps overlap their gains multiply.
    const auto ramp = [this](std::size_t count, auto frameAt) {
        count = std::min(count, frames_);
        for (std::size_t i = 0; i < count; ++i) {
            const double gain = 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / count);
            const std::size_t f = frameAt(i);
            for (int c = 0; c < channels_; ++c) data_[f * channels_ + c] *= static_cast<float>(gain);
        }
    };
    ramp(static_cast<std::size_t>(inSeconds * kSampleRate), [](std::size_t i) { return i; });
    ramp(static_cast<std::size_t>(outSeconds * kSampleRate), [this](std::size_t i) { return frames_ - 1 - i; });
}

}  // namespace soundgen
