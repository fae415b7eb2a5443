/*
 * Writes a target's point to the console as one line.
 */
#include "game/core/play/target/FreeTarget.hpp"

#include <sstream>

#include "console.hpp"

void FreeTarget::cout() const {
    std::ostringstream line;
    // The label is fixed, whichever flags the target has set.
    line << "inner target x: " << x << " y : " << y;
    console(line.str());
}
