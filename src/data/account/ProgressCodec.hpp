#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/map/model/VisitedMapDataVO.hpp"
#include "platform/amf/ClassRegistry.hpp"

// The progress tree in the AMF 3 form of the mapdata column. The record classes are
// registered under their aliases when the codec is made, before anything is read.
class ProgressCodec {
public:
    ProgressCodec();

    std::vector<std::uint8_t> encode(const VisitedMapDataVO& tree) const;
    // None, with the reason in error, when the bytes are not a progress tree.
    std::optional<VisitedMapDataVO> decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr) const;

private:
    amf::ClassRegistry classes_;
};
