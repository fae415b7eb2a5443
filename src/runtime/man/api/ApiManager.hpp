#pragma once
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class AdsExtension;
class ApiProxy;

// The advert bus: screens and play layers push named notifications, and every proxy
// interested in a name handles it.
class ApiManager {
public:
    // Makes the one manager with its advert proxy on the given extension. Making it again
    // returns the manager made first, so the extension is never subscribed twice.
    static std::shared_ptr<ApiManager> create(std::shared_ptr<AdsExtension> ads);
    // The manager; one without an extension when none has been made yet.
    static std::shared_ptr<ApiManager> instance();
    // Forgets the manager (tests only).
    static void reset();

    void pushState(const std::string& state, const std::any& params = {});
    std::string_view className() const { return "ApiManager"; }

    std::vector<std::shared_ptr<ApiProxy>> apiProxies;

private:
    explicit ApiManager(std::shared_ptr<AdsExtension> ads);
    void initProxies(std::shared_ptr<AdsExtension> ads);

    static std::shared_ptr<ApiManager> instance_;
};
