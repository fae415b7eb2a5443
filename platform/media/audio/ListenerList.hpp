#pragma once
#include "platform/host/ListenerList.hpp"

namespace media {

// The listener list under the names the media layer has always offered (`raise`,
// `empty`); the list itself is the host's one kind.
template <typename... Args>
class ListenerList : public host::ListenerList<Args...> {
public:
    bool empty() const { return this->size() == 0; }
    void raise(Args... args) { this->dispatch(args...); }
};

}  // namespace media
