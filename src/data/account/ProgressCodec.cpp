#include "data/account/ProgressCodec.hpp"

#include "data/map/model/MapDataVO.hpp"

ProgressCodec::ProgressCodec() {
    using amf::FieldOption;
    classes_.registerClass<UserLevelPartDataVO>("UserLevelPartDataVO", {
        {"name", &UserLevelPartDataVO::name},
        {"status", &UserLevelPartDataVO::status, FieldOption::EmptyAsNull},
        {"score", &UserLevelPartDataVO::score},
    });
    classes_.registerClass<UserLevelDataVO>("UserLevelDataVO", {
        {"name", &UserLevelDataVO::name},
        {"status", &UserLevelDataVO::status, FieldOption::EmptyAsNull},
        {"parts", &UserLevelDataVO::parts},
    });
    classes_.registerClass<VisitedMapDataVO>("VisitedMapDataVO", {
        {"userMapLevelData", &VisitedMapDataVO::userMapLevelData},
    });
    classes_.registerClass<LevelPartDataVO>("LevelPartDataVO", {
        {"name", &LevelPartDataVO::name},
        {"title", &LevelPartDataVO::title},
        {"goal", &LevelPartDataVO::goal},
        {"x", &LevelPartDataVO::x},
        {"y", &LevelPartDataVO::y},
    });
    classes_.registerClass<LevelDataVO>("LevelDataVO", {
        {"name", &LevelDataVO::name},
        {"title", &LevelDataVO::title},
        {"lockPosX", &LevelDataVO::lockPosX},
        {"lockPosY", &LevelDataVO::lockPosY},
        {"parts", &LevelDataVO::parts},
    });
    classes_.registerClass<MapDataVO>("MapDataVO", {
        {"gameMapLevelData", &MapDataVO::gameMapLevelData},
        {"visitedMapData", &MapDataVO::visitedMapData},
    });
}

std::vector<std::uint8_t> ProgressCodec::encode(const VisitedMapDataVO& tree) const { return classes_.encode(tree); }

std::optional<VisitedMapDataVO> ProgressCodec::decode(std::span<const std::uint8_t> bytes, std::string* error) const {
    try {
        return classes_.decode<VisitedMapDataVO>(bytes);
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}
