#include "application/GameScreenClasses.hpp"

StateEngineClasses GameScreenClasses::standard() {
    StateEngineClasses classes;
    return classes;
}
