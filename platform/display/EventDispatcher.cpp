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
    event.target_ = this;
    event.stopsPropagation_ = false;
    event.stopsImmediately_ = false;
    if (!event.bubbles()) {
        // Most events of a frame ("enterFrame", "complete") go to one object: no chain to
        // build, so a steady frame allocates nothing.
        const std::shared_ptr<EventDispatcher> keepAlive = weak_from_this().lock();
        event.currentTarget_ = this;
        invokeListeners(event);
        event.currentTarget_ = nullptr;
        return;
    }
    // The chain is fixed now and kept alive until the dispatch ends.
    struct Link {
        EventDispatcher* object;
        std::shared_ptr<EventDispatcher> keepAlive;
    };
    std::vector<Link> chain;
    for (EventDispatcher* object = this; object; object = object->bubbleParent()) {
        chain.push_back({object, object->weak_from_this().lock()});
    }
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
    if (found == listeners_.end() || found->second.empty()) return;
    // Ids grow in the order of adding and the list keeps that order, so the pass walks on
    // by id: what a listener removes is no longer found, and what it adds has an id past
    // `last` and waits for the next dispatch. No copy of the list is made.
    const ListenerId last = found->second.back().id;
    ListenerId called = 0;
    for (;;) {
        auto current = listeners_.find(event.type());
        if (current == listeners_.end()) return;
        const auto& list = current->second;
        auto next = std::upper_bound(list.begin(), list.end(), called,
                                     [](ListenerId id, const Registration& r) { return id < r.id; });
        if (next == list.end() || next->id > last) return;
        called = next->id;
        const std::shared_ptr<Listener> listener = next->listener;  // it may remove itself
        (*listener)(event);
        if (event.stopsImmediately_) return;
    }
}

}  // namespace display
