#pragma once
#include <memory>
#include <string_view>

#include "runtime/eng/params/OpenGameParamVO.hpp"

class AccountProxy;
class MapProxy;
struct UserLevelPartDataVO;

// What winning a story part does to the player's progress: the part's record is marked
// completed, the next part is opened (or, on the story's last part, its best score is kept
// and the story is marked finished the first time) and the game is saved. Where play goes
// next is the caller's to show.
class PartCompletion {
public:
    enum class Next {
        CompletedPanel,  // an ordinary part: the completed panel, the next part open on the map
        StoryEnd,        // the last part, won for the first time
        Map,             // the last part, won again
    };

    PartCompletion(MapProxy& map, AccountProxy& account) : map_(map), account_(account) {}

    std::string_view className() const { return "PartCompletion"; }

    // `record` is the part's progress record as the play menu holds it; a repaired save may
    // lack it, and then nothing is recorded for the part but play goes on.
    Next complete(const OpenGameParamVO& part, const std::shared_ptr<UserLevelPartDataVO>& record, int score);

private:
    MapProxy& map_;
    AccountProxy& account_;
};
