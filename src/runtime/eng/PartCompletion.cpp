/*
 * Turns a won part into saved progress: it raises the part's record, opens what follows, lets the
 * caller show the result and then saves.
 */
#include "runtime/eng/PartCompletion.hpp"

#include <algorithm>

#include "console.hpp"
#include "data/account/AccountProxy.hpp"
#include "data/map/MapProxy.hpp"
#include "data/map/model/MapStatuses.hpp"
#include "data/map/model/UserLevelPartDataVO.hpp"

PartCompletion::Result PartCompletion::complete(const OpenGameParamVO& part, int score, const Show& show) {
    Result result;
    if (const auto record = map_.partRecord(part)) {
        record->status = MapStatuses::COMPLETED;
        // A worse replay keeps the old best: a record of 300 won again with 200 stays 300.
        record->score = std::max(record->score, score);
        result.bestScore = record->score;
    } else {
        console("no progress record for the completed part", *this);
    }
    if (map_.isLastPart(part.levelNumber, part.partNumber)) {
        // Read before the next line sets the flag, or a first win would never give StoryEnd.
        result.next = account_.data().storyFinished ? Next::Map : Next::StoryEnd;
        account_.data().storyFinished = true;
    } else {
        const OpenGameParamVO following = map_.getNextPart(part.levelNumber, part.partNumber);
        map_.openNewPart(following.levelNumber, following.partNumber);
    }
    if (show) show(result);
    account_.saveGame();
    return result;
}
