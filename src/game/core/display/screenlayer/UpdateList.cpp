/*
 * Keeps per-frame steps under numeric handles and calls them in the order they were added. Ids
 * count up from 1, so the empty handle's 0 matches no entry.
 */
#include "game/core/display/screenlayer/UpdateList.hpp"

#include <algorithm>

UpdateHandle UpdateList::add(Step step) {
    const UpdateHandle handle{++lastId_};
    entries_.push_back({handle, std::make_shared<const Step>(std::move(step))});
    return handle;
}

bool UpdateList::remove(UpdateHandle handle) {
    if (!handle) return false;
    const auto found =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.handle == handle; });
    if (found == entries_.end()) return false;
    entries_.erase(found);
    return true;
}

bool UpdateList::contains(UpdateHandle handle) const {
    return handle && std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.handle == handle; });
}

void UpdateList::run() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // The copied pointer keeps the function alive if the step erases its own entry or an add()
        // moves the vector's storage.
        const std::shared_ptr<const Step> step = entries_[i].step;
        if (*step) (*step)();
    }
}
