#pragma once
#include "runtime/eng/params/StateEngineClasses.hpp"

// The screens of the game as the state engine builds them in the executable; making them
// also registers every built story chapter (GameChapters).
class GameScreenClasses {
public:
    static StateEngineClasses standard();
};
