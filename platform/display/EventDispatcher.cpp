#include "platform/display/EventDispatcher.hpp"

#include <algorithm>

namespace display {

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener listener) {
    const ListenerId id = nextId_++;
    listeners_[type].push_back({id, std::make_shared<Listener>(std::move(listener))});
    return id;
}

void EventDispatcher::removeEventListener(const std::string& type, ListenerId id) {
    auto found = listeners_.find(type);
    if (found == listeners_.end()) return;
    auto& list = found->second;
    std::erase_if(list, [id](const Registration& r) { return r.id == id; });
    if (list.empty()) listeners_.erase(found);
}

void EventDispatcher::removeEventListeners(const std::string& type) {
    listeners_.erase(type);
}

void EventDispatcher::removeEventListeners() {
    listeners_.clear();
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    auto found = listeners_.find(type);
    return found != listeners_.end() && !found->second.empty();
}

void EventDispatcher::dispatchEvent(Event& event) {
    // The chain is fixed now and kept alive until the dispatch ends.
    struct Link {
        EventDispatcher* object;
        std::shared_ptr<EventDispatcher> keepAlive;
    };
    std::vector<Link> chain;
    for (EventDispatcher* object = this; object; object = event.bubbles() ? object->bubbleParent() : nullptr) {
        chain.push_back({object, object->weak_from_this().lock()});
    }
    event.target_ = this;
    event.stopsPropagation_ = false;
    event.stopsImmediately_ = false;
    for (const Link& link : chain) {
        event.currentTarget_ = link.object;
        link.object->invokeListeners(event);
        if (event.stopsPropagation_) break;
    }
    event.currentTarget_ = nullptr;
}

void EventDispatcher::dispatchEventWith(const std::string& type, bool bubbles, std::any data) {
    Event event(type, bubbles, std::move(data));
    dispatchEvent(event);
}

void EventDispatcher::invokeListeners(Event& event) {
    auto found = listeners_.find(event.type());
    if (found == listeners_.end()) return;
    const std::vector<Registration> snapshot = found->second;
    for (const Registration& registration : snapshot) {
        // Skip what an earlier listener of this pass removed.
        auto current = listeners_.find(event.type());
        if (current == listeners_.end()) return;
        const bool stillThere = std::any_of(current->second.begin(), current->second.end(),
                                            [&](const Registration& r) { return r.id == registration.id; });
        if (!stillThere) continue;
        (*registration.listener)(event);
        if (event.stopsImmediately_) return;
    }
}

}  // namespace display
