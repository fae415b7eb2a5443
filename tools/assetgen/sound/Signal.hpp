#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace soundgen {

inline constexpr int kSampleRate = 44100;

// A block of interleaved float samples at 44.1 kHz. A periodic signal is a loop: whatever is
// mixed past its end wraps round to its start, so a sound that rings over the seam carries on
// at the loop's head exactly as it would when the loop repeats.
class Signal {
public:
    Signal(int channels, std::size_t frames, bool periodic);

    int channels() const { return channels_; }
    std::size_t frames() const { return frames_; }
    bool periodic() const { return periodic_; }
    double seconds() const { return static_cast<double>(frames_) / kSampleRate; }

    float sample(std::size_t frame, int channel) const { return data_[frame * channels_ + channel]; }
    const std::vector<float>& data() const { return data_; }

    // Adds v to one channel; outside the signal it wraps (periodic) or is dropped.
    void mix(std::int64_t frame, int channel, double v);
    // Adds v placed at pan (-1 left .. 1 right, equal power); a mono signal takes v whole.
    void mixPanned(std::int64_t frame, double v, double pan);

    // For a loop, the nearest frequency that runs a whole number of cycles over the loop
    // (at least one); unchanged for an effect.
    double fit(double hz) const;

    // Adds other (same shape) scaled so that its own peak becomes level.
    void addNormalised(const Signal& other, double level);

    // This signal after `lead` frames of silence.
    Signal delayed(std::size_t lead) const;

    double peak() const;
    void scale(double factor);
    // Raised-cosine ramps at both ends, so an effect starts and stops without a click.
    void fadeEdges(double inSeconds, double outSeconds);

private:
    int channels_;
    std::size_t frames_;
    bool periodic_;
    std::vector<float> data_;
};

}  // namespace soundgen
