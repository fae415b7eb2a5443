#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Identifies one entry of a play layer's per-frame list; the owner of a step keeps it to
// find and remove exactly its own entry. An empty handle names no entry.
struct UpdateHandle {
    std::uint64_t id = 0;

    explicit operator bool() const { return id != 0; }
    friend bool operator==(const UpdateHandle&, const UpdateHandle&) = default;
};

// The per-frame list of a play layer: characters, the frog's stupor counter and the
// effects put their steps here and take them out again, also while the list runs.
// run() walks it by index and reads its length anew before each call, so a step added
// during the run is called in the same run, and the step after one that removes itself
// takes its index and misses this run.
class UpdateList {
public:
    using Step = std::function<void()>;

    // Appends a step; the handle removes it again.
    UpdateHandle add(Step step);
    // Takes out the entry of that handle; later entries move down one place. False when
    // the handle names no entry of the list.
    bool remove(UpdateHandle handle);
    bool contains(UpdateHandle handle) const;
    int length() const { return int(entries_.size()); }
    void clear() { entries_.clear(); }

    // Calls every entry once, from index 0 upward. Each entry is held while it runs, so
    // a step may remove itself (or clear the list) from inside its own call.
    void run();

private:
    struct Entry {
        UpdateHandle handle;
        std::shared_ptr<const Step> step;
    };
    std::vector<Entry> entries_;
    std::uint64_t lastId_ = 0;
};
