#include "platform/host/InputRouter.hpp"

#include "platform/ads/AdNetwork.hpp"
#include "platform/host/Host.hpp"

namespace host {

InputRouter::InputRouter(Host& host, ads::AdNetwork& ads, display::Stage& game, display::Stage& overlay)
    : host_(host), ads_(ads), game_(game), overlay_(overlay) {}

void InputRouter::touch(int pointerId, display::TouchPhase phase, double x, double y) {
    display::Stage* owner = &game_;
    if (phase == display::TouchPhase::Began) {
        const auto placeholders = ads_.overlay();
        if (placeholders && placeholders->hitTest(placeholders->globalToLocal({x, y}))) owner = &overlay_;
        // A pointer that begins again on the other stage first ends, where it was, on the
        // one that held it (a stage does so by itself for its own pointers).
        if (auto held = owners_.find(pointerId); held != owners_.end() && held->second != owner) {
            held->second->endTouch(pointerId);
        }
        owners_[pointerId] = owner;
    } else if (auto found = owners_.find(pointerId); found != owners_.end()) {
        owner = found->second;
        if (phase == display::TouchPhase::Ended) owners_.erase(found);
    }
    owner->processTouch(pointerId, phase, x, y);
}

void InputRouter::back() {
    if (ads_.handleBack()) return;
    host_.keyDown(backKeyCode);
}

}  // namespace host
