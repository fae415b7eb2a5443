#pragma once
#include <any>
#include <string>

// Hands a state string to the registered state machine and returns once it, and every
// state its handling sends, has been handled. Dropped while no state machine is registered.
void sendState(const std::string& state, const std::any& params = {});
