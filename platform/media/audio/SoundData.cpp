/*
 * Drains a reader, from wherever it stands, into one vector reserved from the reported length. A
 * short block does not end the loop; only a read of zero frames does.
 */
#include "platform/media/audio/SoundData.hpp"

#include "platform/media/audio/PcmReader.hpp"

namespace media {

SoundData SoundData::decode(PcmReader& reader) {
    SoundData data;
    data.rate = reader.rate();
    data.channels = reader.channels();
    data.samples.reserve(reader.lengthFrames() * std::size_t(data.channels));
    const std::size_t chunk = 4096;
    std::vector<std::int16_t> block(chunk * std::size_t(data.channels));
    while (std::size_t got = reader.read(block.data(), chunk))
        data.samples.insert(data.samples.end(), block.begin(), block.begin() + std::ptrdiff_t(got * std::size_t(data.channels)));
    return data;
}

}  // namespace media
