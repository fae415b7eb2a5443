// Feeds arbitrary bytes to the AMF 3 decoder: it either gives a value, which must encode
// again, or a DecodeError; anything else (a crash, a leak, a hang) is a fault. The prefix
// reader takes the same bytes and never throws; what it gives must encode too.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/amf/DecodeError.hpp"
#include "platform/amf/Decoder.hpp"
#include "platform/amf/Encoder.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        amf::Value value = amf::Decoder::decode(std::span<const std::uint8_t>(data, size));
        amf::Decoder::decode(amf::Encoder::encode(value));
    } catch (const amf::DecodeError&) {
    }
    const auto prefix = amf::Decoder::decodePrefix(std::span<const std::uint8_t>(data, size));
    amf::Decoder::decode(amf::Encoder::encode(prefix.value));
    return 0;
}
