#pragma once
#include <any>
#include <string>

namespace display {

class EventDispatcher;
class DisplayObject;

// An event sent through an EventDispatcher. A bubbling event dispatched on a display
// object travels from it up through its ancestors; the chain is fixed when the
// dispatch starts.
class Event {
public:
    explicit Event(std::string type, bool bubbles = false, std::any data = {});
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    const std::any& data() const { return data_; }

    // Where the event was dispatched, and whose listeners run now.
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }
    // The same, as display objects (null when they are plain dispatchers).
    DisplayObject* targetObject() const;
    DisplayObject* currentTargetObject() const;

    // No further objects of the chain get the event; the current one's listeners finish.
    void stopPropagation() { stopsPropagation_ = true; }
    // Not even the current object's remaining listeners get it.
    void stopImmediatePropagation() {
        stopsPropagation_ = true;
        stopsImmediately_ = true;
    }
    bool propagationStopped() const { return stopsPropagation_; }

private:
    friend class EventDispatcher;
    std::string type_;
    bool bubbles_;
    std::any data_;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    bool stopsPropagation_ = false;
    bool stopsImmediately_ = false;
};

}  // namespace display
