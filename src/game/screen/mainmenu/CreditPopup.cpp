/*
 * Builds the credits in one pass in the constructor, then waits for the back button or the BACK
 * key. Both lead to close(), which drops the listeners and asks the menu to remove the popup. The
 * menu is held by a plain pointer, so it must outlive the popup.
 */
#include "game/screen/mainmenu/CreditPopup.hpp"

#include <cmath>

#include "KLG.hpp"
#include "Main.hpp"
#include "game/screen/mainmenu/MMAssetGroup.hpp"
#include "game/screen/mainmenu/MainMenuScreen.hpp"
#include "platform/host/Host.hpp"
#include "platform/host/KeyboardEvent.hpp"
#include "platform/host/Platform.hpp"
#include "sys/Config.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"

CreditPopup::CreditPopup(const MMAssetGroup&, const display::TextureAtlas& toolAtlas, MainMenuScreen* menu)
    : holder(std::make_shared<ScreenBaseLayer>()),
      backGround(std::make_shared<display::Image>(KLG::assetMan()->getTexture(MMAssetGroup::CREDIT_BACK))),
      yellowShadow(std::make_shared<display::Image>(KLG::assetMan()->getTexture(MMAssetGroup::CREDIT_SHADOW))),
      mainMenu(menu),
      backButton(std::make_shared<display::Button>(toolAtlas.getTexture("quitButton"))),
      text(std::make_shared<display::Image>(KLG::assetMan()->getTexture(MMAssetGroup::CREDIT_TEXT))),
      host_(Main::instance() ? &Main::instance()->platform().host : nullptr) {
    // The menu is fitted already; undoing its transform here puts the popup in screen
    // pixels, so the backdrop below is fitted once and not scaled twice.
    setScaleX(1 / mainMenu->scaleX());
    setScaleY(1 / mainMenu->scaleY());
    // With the menu at x -100 and scale 2, the popup gets x 50 and scale 0.5; a point p in it
    // lands at -100 + 2 * (50 + 0.5p) = p.
    setX(-mainMenu->x() / mainMenu->scaleX());
    setY(-mainMenu->y() / mainMenu->scaleY());

    holder->addChild(backGround);
    Config::setToScreen(*holder);
    // Taken after the fit, since the shadow, the text and the button are all placed by this area.
    const display::Rectangle area = holder->displayArea;

    yellowShadow->setPivotX(std::floor(yellowShadow->width() / 2));
    yellowShadow->setX(area.x + area.width / 2);
    yellowShadow->setY(area.y);
    yellowShadow->setHeight(Config::screenHeight);
    holder->addChild(yellowShadow);

    const double textWidth = text->width();
    text->setPivotX(std::floor(textWidth / 2));
    const display::Rectangle fitted = display::Rectangle{0, 0, textWidth, text->height()}.fittedInto(area);
    text->setWidth(fitted.width);
    text->setHeight(fitted.height);
    text->setY(fitted.y);
    // The text's pivot goes a quarter of the band's width left of the band's middle: a band 400
    // wide at x 512 gives 412.
    text->setX(yellowShadow->x() - yellowShadow->width() / 4);
    holder->addChild(text);

    backButton->setX(area.right() - (backButton->width() + kBackButtonMargin));
    backButton->setY(area.y + kBackButtonMargin);
    holder->addChild(backButton);
    addChild(holder);

    backListener_ = backButton->addEventListener("triggered", [this](display::Event&) { close(); });
    if (host_) keyListener_ = host_->addKeyDownListener([this](host::KeyboardEvent& event) { onKeyDown(event); });
}

void CreditPopup::onKeyDown(host::KeyboardEvent& event) {
    // Other keys pass on untouched to later listeners.
    if (event.keyCode() != host::backKeyCode) return;
    event.preventDefault();
    event.stopImmediatePropagation();
    close();
}

void CreditPopup::close() {
    // Listeners go first, so a second tap or BACK cannot ask the menu to remove the popup again.
    stopListening();
    // This may release the last reference to the popup, so nothing here may follow it.
    mainMenu->closeCredit(this);
}

// The ids are zeroed, so the second run, when dispose() follows close(), does nothing.
void CreditPopup::stopListening() {
    if (backListener_ != 0) backButton->removeEventListener("triggered", backListener_);
    backListener_ = 0;
    if (host_ && keyListener_ != 0) host_->removeKeyDownListener(keyListener_);
    keyListener_ = 0;
}

void CreditPopup::dispose() {
    stopListening();
    display::Sprite::dispose();
}
