#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace host {

// Listeners called in the order they were added. Adding returns an id that removes the
// listener again (a std::function cannot be compared). A listener removed while a
// dispatch runs is not called by it; one added during a dispatch waits for the next.
template <typename... Args>
class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    int add(Listener listener) {
        const int id = nextId_++;
        entries_.push_back({id, std::move(listener)});
        return id;
    }

    void remove(int id) {
        std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
    }

    bool contains(int id) const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [id](const Entry& entry) { return entry.id == id; });
    }

    std::size_t size() const { return entries_.size(); }

    // Calls each listener in order until `stop` answers true after a call.
    template <typename Stop>
    void dispatchUntil(Stop stop, Args... args) {
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& entry : snapshot) {
            if (!contains(entry.id)) continue;
            Listener call = entry.listener;  // the listener may remove itself while it runs
            call(args...);
            if (stop()) return;
        }
    }

    void dispatch(Args... args) {
        dispatchUntil([] { return false; }, args...);
    }

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> entries_;
    int nextId_ = 1;
};

}  // namespace host
