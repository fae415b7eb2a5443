#pragma once
#include <array>
#include <initializer_list>
#include <string>
#include <utility>

#include "game/arcade/level/stage/StoryStageParams.hpp"

// One stage of the arcade's schedule: the points to score before it ends, and one entry
// per kind of character. A kind without an entry creates none.
struct StoryStage {
    inline static const std::string AFLY01 = "afly01";
    inline static const std::string AFLY02 = "afly02";
    inline static const std::string AFLY03 = "afly03";
    inline static const std::string AFLY04 = "afly04";
    inline static const std::string A_GOLD_FLY = "aGoldFly";
    inline static const std::string ARCADE_HUNTER_01 = "arcadeHunter01";

    int stop = 0;
    StoryStageParams afly01;
    StoryStageParams afly02;
    StoryStageParams afly03;
    StoryStageParams afly04;
    StoryStageParams aGoldFly;
    StoryStageParams arcadeHunter01;

    StoryStage() = default;
    StoryStage(int stop_, std::initializer_list<std::pair<std::string, StoryStageParams>> entries) : stop(stop_) {
        for (const auto& [kind, params] : entries) entry(kind) = params;
    }

    // The entry of a kind by its key; an unknown key gives an entry that creates none.
    const StoryStageParams& params(const std::string& kind) const { return const_cast<StoryStage*>(this)->entry(kind); }

private:
    StoryStageParams& entry(const std::string& kind) {
        static StoryStageParams none;
        for (auto [key, field] : std::array<std::pair<const std::string*, StoryStageParams*>, 6>{
                 {{&AFLY01, &afly01}, {&AFLY02, &afly02}, {&AFLY03, &afly03}, {&AFLY04, &afly04},
                  {&A_GOLD_FLY, &aGoldFly}, {&ARCADE_HUNTER_01, &arcadeHunter01}}}) {
            if (*key == kind) return *field;
        }
        none = StoryStageParams();
        return none;
    }
};
