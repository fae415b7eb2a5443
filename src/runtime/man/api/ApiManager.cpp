/*
 * Keeps a single ApiManager with one AdmobProxy and passes a pushed state to the proxies whose
 * interest list holds it. The first creation fixes the extension and a later argument is dropped.
 * Since instance() creates with null, create() with the real extension has to run before it.
 */
#include "runtime/man/api/ApiManager.hpp"

#include "api/admob/AdmobProxy.hpp"
#include "console.hpp"

std::shared_ptr<ApiManager> ApiManager::instance_;

ApiManager::ApiManager(std::shared_ptr<AdsExtension> ads) { initProxies(std::move(ads)); }

void ApiManager::initProxies(std::shared_ptr<AdsExtension> ads) {
    apiProxies.push_back(std::make_shared<AdmobProxy>(std::move(ads)));
}

std::shared_ptr<ApiManager> ApiManager::create(std::shared_ptr<AdsExtension> ads) {
    // std::make_shared cannot reach the private constructor, hence the plain new.
    if (!instance_) instance_ = std::shared_ptr<ApiManager>(new ApiManager(std::move(ads)));
    return instance_;
}

std::shared_ptr<ApiManager> ApiManager::instance() { return create(nullptr); }

void ApiManager::reset() { instance_.reset(); }

void ApiManager::pushState(const std::string& state, const std::any& params) {
    console("Api State Pushed : " + state, *this);
    // Held for the walk: a handler may push again.
    const auto proxies = apiProxies;
    for (const auto& proxy : proxies) {
        if (proxy->checkInteresting(state)) proxy->handleState(state, params);
    }
}
