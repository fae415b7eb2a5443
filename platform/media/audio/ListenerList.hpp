#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace media {

// Listeners of one event, each registered under an id used to remove it (a std::function
// cannot be compared). A listener may add or remove listeners, itself included, while the
// event is being raised: the raise walks a copy taken when it began, and skips those
// removed since.
template <typename... Args>
class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    int add(Listener fn) {
        int id = ++lastId_;
        entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(fn), true}));
        return id;
    }

    void remove(int id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->live = false;
                entries_.erase(it);
                return;
            }
        }
    }

    bool empty() const { return entries_.empty(); }

    void raise(Args... args) {
        auto now = entries_;
        for (auto& e : now)
            if (e->live) e->fn(args...);
    }

private:
    struct Entry {
        int id;
        Listener fn;
        bool live;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    int lastId_ = 0;
};

}  // namespace media
