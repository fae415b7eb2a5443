/*
 * Drives the arcade's menu layer in tests over a play layer that only records its pauses. The
 * constructor prepares the host alone, so open() must come before the menu, its HUD or its panel
 * is used. Each frame then steps the host first and the play layer's update list after it.
 */
#include "tests/arcadescreen/ArcadeRig.hpp"

#include <stdexcept>

#include "KLG.hpp"
#include "data/account/AccountProxy.hpp"
#include "game/SoundList.hpp"
#include "platform/host/KeyboardEvent.hpp"

namespace arcadescreentest {

StandInLayer::StandInLayer() { gameData = std::make_shared<CGamePartData>(); }

void StandInLayer::pause() {
    paused = true;
    ++pauses;
}

void StandInLayer::resume() {
    paused = false;
    ++resumes;
}

ArcadeRig::ArcadeRig(int screenWidth, int screenHeight) : rig(screenWidth, screenHeight) {
    rig.sounds().addFxSound(SoundList::LOST_LIFE);
    rig.frames(5);
}

ArcadeRig::~ArcadeRig() {
    // The screen is null if no game was opened, and a test may have disposed it already.
    if (screen && !screen->isDisposed()) {
        screen->removeFromParent();
        screen->dispose();
    }
}

void ArcadeRig::open() {
    // The old game is taken down before its successor is built, so only one menu is left to hear
    // BACK.
    if (screen) {
        screen->removeFromParent();
        screen->dispose();
    }
    layer = std::make_shared<StandInLayer>();
    menu_ = std::make_shared<PlayMenuArcadeGame>(layer);
    screen = std::make_shared<display::Sprite>();
    screen->addChild(layer);
    screen->addChild(menu_);
    rig.stage->addChild(screen);
}

void ArcadeRig::frame() {
    rig.frame();
    // A pause made during the host's frame already holds back this frame's updates.
    if (layer && !layer->paused) layer->updates.run();
}

void ArcadeRig::frames(int n) {
    for (int i = 0; i < n; ++i) frame();
}

void ArcadeRig::pressBack() { rig.host.keyDown(host::backKeyCode); }

AccountDataVO& ArcadeRig::account() const { return KLG::getProxy<AccountProxy>(AccountProxy::NAME)->data(); }

const display::Button& ArcadeRig::button(const std::string& name) const {
    const ArcadePausePanelControlsVC& row = *panel().controls;
    for (const auto& each : {row.resumeButton, row.repeatButton, row.quitButton}) {
        if (each->name() == name) return *each;
    }
    throw std::logic_error("no button " + name);
}

}  // namespace arcadescreentest
