/*
 * Matches a state by its whole text; an empty list matches nothing.
 */
#include "runtime/man/api/ApiProxy.hpp"

#include <algorithm>

bool ApiProxy::checkInteresting(const std::string& state) const {
    return std::find(interesting.begin(), interesting.end(), state) != interesting.end();
}
