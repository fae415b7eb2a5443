/*
 * Converts the progress tree to and from AMF 3 bytes and saves as much as it can of a damaged
 * tree. Encoding goes straight through the class registry. Decoding first takes the readable
 * prefix of the bytes, then converts it chapter by chapter, and for the first chapter that fails,
 * part by part. Damage inside the list shortens the tree instead of rejecting it, so a caller has
 * to look at the error text as well as the result.
 */
#include "data/account/ProgressCodec.hpp"

#include "data/map/model/MapDataVO.hpp"
#include "platform/amf/Decoder.hpp"

namespace {

// Treats a null object pointer like a value of another type, so callers can dereference the result
// twice. It points into the value and is valid only as long as that is.
const std::shared_ptr<amf::Object>* objectOf(const amf::Value& value) {
    const auto* object = value.getIf<std::shared_ptr<amf::Object>>();
    return object && *object ? object : nullptr;
}

// The items of a list member: a vector, or the dense part of an array; null otherwise.
const std::vector<amf::Value>* itemsOf(const amf::Value* list) {
    if (!list) return nullptr;
    if (const auto* vector = list->getIf<std::shared_ptr<amf::Vector>>(); vector && *vector) return &(*vector)->items;
    if (const auto* array = list->getIf<std::shared_ptr<amf::Array>>(); array && *array) return &(*array)->dense;
    return nullptr;
}

// The object without the named list, so that its other members are read alone.
amf::Value withoutList(const amf::Object& object, std::string_view list) {
    // Works on a copy, because the callers still read the list from the original object
    // afterwards. Both sealed and dynamic members are searched, since the list may be stored as
    // either.
    auto shell = std::make_shared<amf::Object>(object);
    for (auto* members : {&shell->sealed, &shell->dynamicMembers}) {
        for (auto& [name, value] : *members) {
            if (name == list) value = amf::Null{};
        }
    }
    return amf::Value(std::move(shell));
}

}  // namespace

// AMF 3 writes class aliases and member names into the bytes, so changing one of these strings
// would stop saves already stored from matching.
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
    const auto prefix = amf::Decoder::decodePrefix(bytes);
    // Also clears what an earlier call left there. The later steps write a reason only while the
    // text is empty, so the earliest cause is the one reported.
    if (error) *error = prefix.error;
    try {
        return keepValid(prefix.value, Incomplete(prefix.incomplete.begin(), prefix.incomplete.end()), error);
    } catch (const std::exception& e) {
        if (error && error->empty()) *error = e.what();
        return std::nullopt;
    }
}

// Record by record, in order: the first record that does not fit its class (a score that
// is no int, a name that is no string) or was cut short ends the tree there, and what came
// before it stays. Only the records being read where the bytes ended are incomplete.
std::optional<VisitedMapDataVO> ProgressCodec::keepValid(const amf::Value& root, const Incomplete& incomplete,
                                                         std::string* error) const {
    const auto* object = objectOf(root);
    if (!object) return classes_.fromValue<VisitedMapDataVO>(root);  // throws with the reason
    // Members outside the list must fit, or this throws and decode returns none; only damage
    // within the list is survivable.
    VisitedMapDataVO tree = classes_.fromValue<VisitedMapDataVO>(withoutList(**object, "userMapLevelData"));
    const auto* chapters = itemsOf((*object)->find("userMapLevelData"));
    // With no usable list there is nothing to go through, so the registry's conversion of the
    // whole root decides: it gives a tree or throws the reason.
    if (!chapters) return classes_.fromValue<VisitedMapDataVO>(root);
    for (const auto& item : *chapters) {
        const auto* chapter = objectOf(item);
        // Incomplete nodes are known by address. A chapter that was cut short might still convert
        // without an error, so it is sent to the part-by-part path before that is tried.
        if (chapter && !incomplete.count(chapter->get())) {
            try {
                tree.userMapLevelData.push_back(std::make_shared<UserLevelDataVO>(classes_.fromValue<UserLevelDataVO>(item)));
                continue;
            } catch (const std::exception& e) {
                if (error && error->empty()) *error = e.what();
            }
        }
        if (error && error->empty()) *error = "a chapter record that is no object";
        // At most one partial chapter ends the tree. Given five chapters where the second part of
        // the third is bad, the result is chapters one and two, then the third with one part; four
        // and five are dropped even if they are sound.
        if (auto kept = validPartsOf(item, incomplete)) tree.userMapLevelData.push_back(std::move(kept));
        break;
    }
    return tree;
}

// Reports no reason itself, as the caller has already recorded one. A chapter without a parts list
// comes back with no parts.
std::shared_ptr<UserLevelDataVO> ProgressCodec::validPartsOf(const amf::Value& item, const Incomplete& incomplete) const {
    const auto* object = objectOf(item);
    if (!object) return nullptr;
    std::shared_ptr<UserLevelDataVO> chapter;
    try {
        chapter = std::make_shared<UserLevelDataVO>(classes_.fromValue<UserLevelDataVO>(withoutList(**object, "parts")));
    } catch (const std::exception&) {
        return nullptr;
    }
    if (const auto* parts = itemsOf((*object)->find("parts"))) {
        for (const auto& part : *parts) {
            const auto* record = objectOf(part);
            // Stopping instead of skipping keeps the parts an unbroken run from the start, so each
            // stays at its stored position.
            if (!record || incomplete.count(record->get())) break;
            try {
                chapter->parts.push_back(std::make_shared<UserLevelPartDataVO>(classes_.fromValue<UserLevelPartDataVO>(part)));
            } catch (const std::exception&) {
                break;
            }
        }
    }
    return chapter;
}
