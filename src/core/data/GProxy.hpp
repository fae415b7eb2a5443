#pragma once
#include <string_view>

// Base of the named data proxies. Each subclass owns its data model and offers a typed
// data() over it; initialize() runs once, inside the registration.
class GProxy {
public:
    virtual ~GProxy() = default;
    virtual void initialize() {}
    virtual std::string_view className() const { return "GProxy"; }
};
