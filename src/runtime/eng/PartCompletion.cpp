#include "runtime/eng/PartCompletion.hpp"

#include "console.hpp"
#include "data/account/AccountProxy.hpp"
#include "data/map/MapProxy.hpp"
#include "data/map/model/MapStatuses.hpp"
#include "data/map/model/UserLevelPartDataVO.hpp"

PartCompletion::Next PartCompletion::complete(const OpenGameParamVO& part,
                                              const std::shared_ptr<UserLevelPartDataVO>& record, int score) {
    if (record) {
        record->status = MapStatuses::COMPLETED;
        map_.addUserLevelPart(record);
    } else {
        console("no progress record for the completed part", *this);
    }
    Next next = Next::CompletedPanel;
    if (map_.isLastPart(part.levelNumber, part.partNumber)) {
        if (record && score > record->score) record->score = score;
        next = account_.data().storyFinished ? Next::Map : Next::StoryEnd;
        account_.data().storyFinished = true;
    } else {
        const OpenGameParamVO following = map_.getNextPart(part.levelNumber, part.partNumber);
        map_.openNewPart(following.levelNumber, following.partNumber);
    }
    account_.saveGame();
    return next;
}
