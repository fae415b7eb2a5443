#pragma once
#include "runtime/eng/params/StateEngineClasses.hpp"

// The screens of the game as the state engine builds them in the executable.
class GameScreenClasses {
public:
    static StateEngineClasses standard();
};
