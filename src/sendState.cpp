#include "sendState.hpp"

#include "core/controller/GFiniteStateMachine.hpp"
#include "segment/GSegment.hpp"

void sendState(const std::string& state, const std::any& params) {
    // Held for the call: a handler may register another machine while it runs.
    std::shared_ptr<GFiniteStateMachine> fsm = GSegment::FSM;
    if (fsm) fsm->setState(state, params);
}
