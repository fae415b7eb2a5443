#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/display/Event.hpp"

namespace display {

using Listener = std::function<void(Event&)>;
// Names one registration, for removing it (functions cannot be compared). Never 0.
using ListenerId = std::uint64_t;

// Registers listeners by event type and dispatches events to them in the order they
// were added. A dispatch holds a reference to every object of its chain and to each
// listener while it runs, so a handler may remove listeners or dispose the very object
// it was called on. A listener removed during a dispatch is not called afterwards; one
// added during a dispatch is first called by the next dispatch.
class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher() = default;

    ListenerId addEventListener(const std::string& type, Listener listener);
    void removeEventListener(const std::string& type, ListenerId id);
    void removeEventListeners(const std::string& type);
    void removeEventListeners();  // every type
    bool hasEventListener(const std::string& type) const;

    // Sends the event to this object's listeners and, when it bubbles, to each ancestor's.
    void dispatchEvent(Event& event);
    void dispatchEventWith(const std::string& type, bool bubbles = false, std::any data = {});

protected:
    // The next object of a bubbling chain; display objects answer their parent.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }

private:
    struct Registration {
        ListenerId id;
        std::shared_ptr<Listener> listener;
    };
    void invokeListeners(Event& event);

    std::unordered_map<std::string, std::vector<Registration>> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace display
