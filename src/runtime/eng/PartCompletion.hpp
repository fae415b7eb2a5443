#pragma once
#include <functional>
#include <string_view>

#include "runtime/eng/params/OpenGameParamVO.hpp"

class AccountProxy;
class MapProxy;

// Everything winning a story part does to the player's progress, in one place: the part's
// record becomes "completed" with its best score raised, the next part opens (after the
// story's last part, the story is marked finished instead), the caller shows where the
// win leads, and the game is saved.
class PartCompletion {
public:
    enum class Next {
        CompletedPanel,  // an ordinary part: the completed panel, the next part open on the map
        StoryEnd,        // the last part, won for the first time
        Map,             // the last part, won again
    };

    // What a win led to, for the caller to show.
    struct Result {
        Next next = Next::CompletedPanel;
        // The part's best score after the win; 0 when its record is missing.
        int bestScore = 0;
    };
    using Show = std::function<void(const Result&)>;

    PartCompletion(MapProxy& map, AccountProxy& account) : map_(map), account_(account) {}

    std::string_view className() const { return "PartCompletion"; }

    // `part` was won with `score`. `show` runs once the progress holds the win and before
    // it is saved. A part missing from the progress tree (a repaired save) is not
    // recorded; the rest goes on.
    Result complete(const OpenGameParamVO& part, int score, const Show& show = {});

private:
    MapProxy& map_;
    AccountProxy& account_;
};
