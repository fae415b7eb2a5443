// Story progress for a save a test prepares: written as the JSON the save inspector reads,
// encoded with `amf3tool encode`, and given back as the hex of the bytes the save stores
// (for `UPDATE usermapdata SET mapdata = x'…'`).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/Slurp.hpp"

namespace e2e::progress {

// One part: `status` is JSON as it stands ("null" or "\"completed\"").
inline std::string part(const std::string& name, const std::string& status, int score) {
    return R"({"$class": "UserLevelPartDataVO", "name": ")" + name + R"(", "status": )" + status + R"(, "score": )" +
           std::to_string(score) + "}";
}

// One chapter with its parts, as part() writes them, joined with ", ".
inline std::string chapter(const std::string& name, const std::string& parts) {
    return R"({"$class": "UserLevelDataVO", "name": ")" + name +
           R"(", "status": null, "parts": {"$vector": "UserLevelPartDataVO", "fixed": false, "items": [)" + parts +
           "]}}";
}

// The whole map from its chapters, as chapter() writes them, joined with ", ".
inline std::string map(const std::string& chapters) {
    return R"({"$class": "VisitedMapDataVO", "userMapLevelData": {"$vector": "UserLevelDataVO", "fixed": false, "items": [)" +
           chapters + "]}}";
}

// The parts of each chapter, in chapter order.
inline constexpr int kPartsOfChapter[] = {7, 9, 9, 10, 9, 10};

// The progress of a player who has completed every part before part `part` of chapter
// `chapter` (both from 0) with `score` each, that part open: the chapters up to it, each
// with its parts up to the open one.
inline std::string storyUpTo(int chapter, int part, int score = 700) {
    std::string chapters;
    for (int c = 0; c <= chapter && c < 6; ++c) {
        const std::string letter(1, char('A' + c));
        std::string parts;
        const int last = c < chapter ? kPartsOfChapter[c] - 1 : part;
        for (int p = 0; p <= last; ++p)
            parts += std::string(p ? ", " : "") +
                     e2e::progress::part("part" + letter + std::to_string(p + 1),
                                         c < chapter || p < part ? R"("completed")" : "null",
                                         c < chapter || p < part ? score : 0);
        chapters += std::string(c ? ", " : "") + e2e::progress::chapter("level" + letter, parts);
    }
    return map(chapters);
}

// The progress `json` encoded as the save stores it, in hex; empty when the encoder failed.
// Its files are written in `dir`.
inline std::string encodedHex(const std::filesystem::path& dir, const std::string& json) {
    std::ofstream(dir / "progress.json") << json;
    const std::string encode = "'" + std::string(QB_BUILD_DIR) + "/amf3tool' encode '" + (dir / "progress.json").string() +
                               "' '" + (dir / "progress.amf").string() + "'";
    if (std::system(encode.c_str()) != 0) return {};
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : testsupport::slurp(dir / "progress.amf")) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

}  // namespace e2e::progress
