#pragma once
#include <string_view>
#include <vector>

#include "game/arcade/level/stage/StoryStage.hpp"
#include "platform/display/EventDispatcher.hpp"

class ArcadeGameScreenGameLayer;

// The arcade's schedule of 76 stages. Each catch hands it the score; once the score is
// above the current stage's limit it announces the stage's end ("endstage" with the
// next index) at every further catch until the next stage is taken. After the last
// stage the last one repeats.
class StageStoryManager : public display::EventDispatcher {
public:
    explicit StageStoryManager(ArcadeGameScreenGameLayer& game);

    std::string_view className() const { return "StageStoryManager"; }

    int score() const { return _score; }
    void score(int value);
    // Makes the row at `index` (76 and above: the last row) the current stage, its limit
    // counted from the HUD's score now, and gives it.
    const StoryStage& getStoryStage(int index);

    // The 76 rows, in order.
    static const std::vector<StoryStage>& table();

    int currentStageIndex = 0;

private:
    int lastEndLimit = 0;
    int _score = 0;
    ArcadeGameScreenGameLayer* game;
    const std::vector<StoryStage>& stageSheet;
};
