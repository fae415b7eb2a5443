#pragma once
#include <any>
#include <string>
#include <string_view>
#include <vector>

// Base of the proxies of the advert bus: each takes the notifications it is interested in.
class ApiProxy {
public:
    virtual ~ApiProxy() = default;

    void interestingStates(std::vector<std::string> value) { interesting = std::move(value); }
    bool checkInteresting(const std::string& state) const;
    virtual void handleState(const std::string& state, const std::any& params = {}) { (void)state, (void)params; }
    virtual std::string_view className() const { return "ApiProxy"; }

    std::vector<std::string> interesting;
};
