#pragma once
#include <array>
#include <initializer_list>
#include <utility>

#include "game/arcade/level/stage/StoryStageParams.hpp"
#include "game/core/play/PartRoster.hpp"

// One stage of the arcade's schedule: the points to score before it ends, and one entry
// per kind of character. A kind without an entry creates none.
struct StoryStage {
    int stop = 0;
    StoryStageParams afly01;
    StoryStageParams afly02;
    StoryStageParams afly03;
    StoryStageParams afly04;
    StoryStageParams aGoldFly;
    StoryStageParams arcadeHunter01;  // the bees

    // A prey column of the schedule: its kind and its name in the log.
    struct Column {
        PreyKind kind;
        const char* name;
    };
    // The prey columns in the order a stage creates their kinds; the bees come after.
    static constexpr std::array<Column, 5> kPrey = {{{PreyKind::Afly01, "afly01"},
                                                     {PreyKind::AGoldFly, "aGoldFly"},
                                                     {PreyKind::Afly02, "afly02"},
                                                     {PreyKind::Afly03, "afly03"},
                                                     {PreyKind::Afly04, "afly04"}}};

    StoryStage() = default;
    StoryStage(int stop_, std::initializer_list<std::pair<PreyKind, StoryStageParams>> entries) : stop(stop_) {
        for (const auto& [kind, params] : entries) {
            if (StoryStageParams StoryStage::*entry = entryOf(kind)) this->*entry = params;
        }
    }

    // The entry of a prey kind; a kind the arcade does not have gives an entry that creates
    // none.
    const StoryStageParams& params(PreyKind kind) const {
        static const StoryStageParams none;
        const StoryStageParams StoryStage::*entry = entryOf(kind);
        return entry ? this->*entry : none;
    }

private:
    static constexpr StoryStageParams StoryStage::*entryOf(PreyKind kind) {
        switch (kind) {
            case PreyKind::Afly01: return &StoryStage::afly01;
            case PreyKind::AGoldFly: return &StoryStage::aGoldFly;
            case PreyKind::Afly02: return &StoryStage::afly02;
            case PreyKind::Afly03: return &StoryStage::afly03;
            case PreyKind::Afly04: return &StoryStage::afly04;
            default: return nullptr;
        }
    }
};
