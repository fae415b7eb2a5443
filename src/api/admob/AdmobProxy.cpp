/*
 * Turns three bus notifications into calls on the ad extension and answers its arrival event.
 * handleState() remembers a full-screen request and passes it on; when the extension reports the
 * advert received, onFullscreenReceived() shows it and then runs the remembered callback. The
 * extension may be null, so calls on it are guarded.
 */
#include "api/admob/AdmobProxy.hpp"

#include "BuildSettings.hpp"
#include "api/ApiNotificationList.hpp"
#include "api/admob/AdsExtension.hpp"
#include "console.hpp"

AdmobProxy::AdmobProxy(std::shared_ptr<AdsExtension> ads)
    : bannerid(build::bannerUnit), fullscreenid(build::fullscreenUnit), ads_(std::move(ads)) {
    interestingStates({ApiNotificationList::ADMOB_SHOW_FULSCREEN, ApiNotificationList::ADMOB_HIDE_BANNER,
                       ApiNotificationList::ADMOB_SHOW_BANNER});
    if (!ads_) return;
    ads_->setBannerUnit(bannerid);
    ads_->setFullscreenUnit(fullscreenid);
    receivedListener_ = ads_->addListener(AdsExtension::Event::FullscreenReceived, [this] { onFullscreenReceived(); });
    presentedListener_ = ads_->addListener(AdsExtension::Event::FullscreenPresented, [] {});
}

// The arrival listener captures this, and the shared extension may outlive the proxy, so the
// listeners have to go first.
AdmobProxy::~AdmobProxy() {
    if (!ads_) return;
    ads_->removeListener(receivedListener_);
    ads_->removeListener(presentedListener_);
}

void AdmobProxy::handleState(const std::string& state, const std::any& params) {
    console("state  :" + state, *this);
    if (state == ApiNotificationList::ADMOB_SHOW_FULSCREEN) {
        const auto* request = std::any_cast<CallBackParamVO>(&params);
        // A payload of another type gives a null pointer, not an exception; the empty record then
        // replaces the earlier request, whose callback no longer runs.
        callBackParam = request ? *request : CallBackParamVO{};
        if (ads_) ads_->requestFullscreen();
    } else if (state == ApiNotificationList::ADMOB_SHOW_BANNER) {
        const auto* pos = std::any_cast<std::string>(&params);
        showBanner(pos ? *pos : std::string());
    } else if (state == ApiNotificationList::ADMOB_HIDE_BANNER) {
        if (ads_) ads_->hideBanner();
    }
}

void AdmobProxy::showBanner(const std::string& pos) {
    // 0 means no known position: "topcenter" sends 2, while an empty or unknown text sends
    // nothing.
    int code = 0;
    if (pos == "bottomright") code = 9;
    if (pos == "topcenter") code = 2;
    if (pos == "bottomleft") code = 7;
    if (code != 0 && ads_) ads_->showBanner(code);
}

void AdmobProxy::onFullscreenReceived() {
    if (ads_) ads_->showFullscreen();
    // Copied: the call may push a new request, which replaces the kept record.
    if (callBackParam && callBackParam->call) {
        const CallBackParamVO request = *callBackParam;
        request.call(request.params);
    }
}
