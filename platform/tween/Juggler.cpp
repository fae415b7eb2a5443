/*
 * Advances the held objects by one clock step and keeps the list consistent while they change it
 * from inside their own advance. Removal blanks a slot without resizing the vector, and
 * advanceTime() squeezes the blanks out. An object's juggler_ pointer is set in add() and cleared
 * on removal, so the object can find its holder.
 */
#include "platform/tween/Juggler.hpp"

#include <algorithm>

#include "platform/display/DisplayObject.hpp"
#include "platform/tween/DelayedCall.hpp"

namespace tween {

Juggler::~Juggler() {
    for (const auto& object : objects_) {
        // An object may outlive this clock or have since been added to another, so only a pointer
        // to this one is cleared.
        if (object && object->juggler_ == this) object->juggler_ = nullptr;
    }
}

void Juggler::add(std::shared_ptr<Animatable> object) {
    if (!object || contains(object.get())) return;
    // Set before addedToJuggler() runs, so that hook finds the object already held.
    object->juggler_ = this;
    objects_.push_back(object);
    object->addedToJuggler();
}

void Juggler::remove(const Animatable* object) {
    if (!object) return;
    for (auto& slot : objects_) {
        if (slot.get() == object) {
            if (slot->juggler_ == this) slot->juggler_ = nullptr;
            slot.reset();  // compacted by the next tick
            return;
        }
    }
}

bool Juggler::contains(const Animatable* object) const {
    if (!object) return false;
    return std::any_of(objects_.begin(), objects_.end(), [object](const auto& slot) { return slot.get() == object; });
}

void Juggler::purge() {
    for (auto& slot : objects_) {
        if (slot && slot->juggler_ == this) slot->juggler_ = nullptr;
        slot.reset();
    }
}

void Juggler::advanceTime(double seconds) {
    elapsedTime_ += seconds;
    // Only what is held now advances; later additions wait for the next tick.
    const std::size_t count = objects_.size();
    std::size_t kept = 0;
    std::size_t i = 0;
    for (; i < count; ++i) {
        std::shared_ptr<Animatable> object = objects_[i];  // alive while it runs
        if (!object) continue;
        // Survivors slide over blanks before they advance: with slots [A, blank, B], B moves to
        // slot 1 and slot 2 is emptied, so a removal during B's advance finds it in one place.
        if (kept != i) {
            objects_[kept] = object;
            objects_[i].reset();
        }
        ++kept;
        object->advanceTime(seconds);
    }
    // Without gaps the additions already sit right behind the survivors.
    if (kept != i) {
        // Move what was added during the tick down behind the survivors.
        for (; i < objects_.size(); ++i) objects_[kept++] = std::move(objects_[i]);
        objects_.resize(kept);
    }
    // Objects that left during their own advance were already counted in kept, so their blanks go
    // here.
    std::erase_if(objects_, [](const auto& slot) { return !slot; });
}

std::shared_ptr<Tween> Juggler::tween(std::shared_ptr<display::DisplayObject> target, double seconds,
                                      std::initializer_list<std::pair<Tween::Property, double>> properties,
                                      Transition transition) {
    auto made = std::make_shared<Tween>(std::move(target), seconds, transition);
    for (const auto& [property, end] : properties) made->animate(property, end);
    add(made);
    return made;
}

void Juggler::removeTweens(const display::DisplayObject* target) {
    if (!target) return;
    // remove() blanks slots without resizing, so this loop's iterators stay valid.
    for (const auto& slot : objects_) {
        auto* tween = dynamic_cast<Tween*>(slot.get());
        if (tween && tween->target() == target) remove(tween);
    }
}

bool Juggler::containsTweens(const display::DisplayObject* target) const {
    return std::any_of(objects_.begin(), objects_.end(), [target](const auto& slot) {
        auto* tween = dynamic_cast<Tween*>(slot.get());
        return tween && tween->target() == target;
    });
}

std::shared_ptr<DelayedCall> Juggler::delayedCall(double seconds, std::function<void()> call) {
    auto made = std::make_shared<DelayedCall>(std::move(call), seconds);
    add(made);
    return made;
}

}  // namespace tween
