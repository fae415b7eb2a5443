#pragma once
#include <any>
#include <string>
#include <string_view>

// Base of the application state machine: one reaction per state string.
class GFiniteStateMachine {
public:
    virtual ~GFiniteStateMachine() = default;
    virtual void setState(const std::string& state, const std::any& params = {}) { (void)state, (void)params; }
    virtual std::string_view className() const { return "GFiniteStateMachine"; }
};
