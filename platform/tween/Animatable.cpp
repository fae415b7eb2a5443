/*
 * Hands removal to the holding juggler, which clears juggler_ itself.
 */
#include "platform/tween/Animatable.hpp"

#include "platform/tween/Juggler.hpp"

namespace tween {

void Animatable::removeFromJuggler() {
    if (juggler_) juggler_->remove(this);
}

}  // namespace tween
