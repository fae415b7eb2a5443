#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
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
    // None, with the reason in error, when nothing of the bytes is a progress tree. A tree
    // that is cut short, or whose records stop fitting their classes part-way, keeps the
    // records before the first that does not, and error says what was wrong with it.
    std::optional<VisitedMapDataVO> decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr) const;

private:
    // The nodes that were being read when the bytes stopped being a value.
    using Incomplete = std::set<const void*>;

    std::optional<VisitedMapDataVO> keepValid(const amf::Value& root, const Incomplete& incomplete,
                                              std::string* error) const;
    // The chapter record with its parts up to the first that does not fit or was cut
    // short; null when the chapter's own members do not fit.
    std::shared_ptr<UserLevelDataVO> validPartsOf(const amf::Value& item, const Incomplete& incomplete) const;

    amf::ClassRegistry classes_;
};
