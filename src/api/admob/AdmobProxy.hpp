#pragma once
#include <any>
#include <memory>
#include <optional>
#include <string>

#include "runtime/man/CallBackParamVO.hpp"
#include "runtime/man/api/ApiProxy.hpp"

class AdsExtension;

// Drives the ad-network extension: the banner at its three positions, and full-screen
// adverts shown as soon as they arrive, after which the requester's callback runs.
class AdmobProxy : public ApiProxy {
public:
    // With no extension the proxy takes its notifications and shows nothing.
    explicit AdmobProxy(std::shared_ptr<AdsExtension> ads);
    ~AdmobProxy() override;
    AdmobProxy(const AdmobProxy&) = delete;
    AdmobProxy& operator=(const AdmobProxy&) = delete;

    void handleState(const std::string& state, const std::any& params = {}) override;
    void showBanner(const std::string& pos);
    std::string_view className() const override { return "AdmobProxy"; }

    std::string bannerid;
    std::string fullscreenid;
    // The latest full-screen request; kept and run again on every later arrival.
    std::optional<CallBackParamVO> callBackParam;

private:
    void onFullscreenReceived();

    std::shared_ptr<AdsExtension> ads_;
    int receivedListener_ = 0;
    int presentedListener_ = 0;
};
