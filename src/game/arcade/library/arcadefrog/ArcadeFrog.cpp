#include "game/arcade/library/arcadefrog/ArcadeFrog.hpp"

#include <cmath>

#include "KLG.hpp"
#include "console.hpp"
#include "game/SoundList.hpp"
#include "game/core/display/screenlayer/GameLayer.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "tarnkit/man/soundmanager/TKSoundManager.hpp"

namespace {
using Frames = std::vector<std::shared_ptr<display::Texture>>;

Frames checked(Frames frames, const std::string& prefix) {
    if (frames.empty()) console("no frames \"" + prefix + "\" in the frog's atlas");
    return frames;
}

void playFx(const std::string& url) {
    if (const auto& sounds = KLG::soundMan()) sounds->playFx(url, 0);
}
}  // namespace

ArcadeFrog::ArcadeFrog(std::shared_ptr<display::TextureAtlas> frogAtlas, GameLayer& partGame_)
    : turnMotionMC(std::make_shared<display::MovieClip>(checked(frogAtlas ? frogAtlas->getTextures("upside") : Frames{}, "upside"), 20)),
      eatMotionMC(std::make_shared<display::MovieClip>(checked(frogAtlas ? frogAtlas->getTextures("toeat") : Frames{}, "toeat"), 20)),
      partGame(&partGame_) {
    auto bodyPicture = frogAtlas ? frogAtlas->getTexture("bottomside") : nullptr;
    if (!bodyPicture) console("no picture \"bottomside\" in the frog's atlas");
    auto body = std::make_shared<display::Image>(bodyPicture);
    body->setY(117);
    addChild(body);

    turnMotionMC->stop();
    turnMotionMC->setX(68);
    turnMotionMC->setCurrentFrame(STAND_FRAME);

    eatMotionMC->stop();
    eatMotionMC->setX(68);
    eatMotionMC->setVisible(false);
    eatMotionMC->setLoop(false);
    eatEnd_ = eatMotionMC->addEventListener("complete", [this](display::Event&) { eatingEnded(); });
    addChild(eatMotionMC);
    addChild(turnMotionMC);

    setPivotX(std::floor(width() / 2));
    setPivotY(height());
    setTouchable(false);
    liveMode = LiveModes::STAND;
}

void ArcadeFrog::addsToJuggler() {
    display::Stage* onStage = partGame->stage();
    if (!onStage) onStage = stage();
    if (onStage) onStage->juggler().add(eatMotionMC);
    liveMode = LiveModes::STAND;
}

void ArcadeFrog::shot() { playFx(SoundList::FX_FROG_GREAK); }

void ArcadeFrog::coughtAfly() { playFx(SoundList::TANGUE_SMACK); }

void ArcadeFrog::toEat() {
    liveMode = LiveModes::FEEDING;
    turnMotionMC->setCurrentFrame(STAND_FRAME);
    turnMotionMC->setVisible(false);
    eatMotionMC->setVisible(true);
    eatMotionMC->stop();
    eatMotionMC->play();
}

void ArcadeFrog::eatingEnded() {
    eatMotionMC->stop();
    eatMotionMC->setVisible(false);
    turnMotionMC->setCurrentFrame(STAND_FRAME);
    turnMotionMC->setVisible(true);
    liveMode = LiveModes::STAND;
}

void ArcadeFrog::setStand() {
    liveMode = LiveModes::STAND;
    eatMotionMC->stop();
    eatMotionMC->setVisible(false);
    turnMotionMC->setCurrentFrame(STAND_FRAME);
    turnMotionMC->setVisible(true);
}

void ArcadeFrog::makeStupor(int duration) {
    damaged = true;
    turnMotionMC->setCurrentFrame(STAND_FRAME);
    if (!partGame->updates.contains(stuporStep_)) {
        std::weak_ptr<DisplayObject> self = sharedFromThis();
        stuporStep_ = partGame->updates.add([self, this] {
            if (const auto held = self.lock()) stuporStep();
        });
    }
    damageDuration = duration;
    console("Hunter Contact, stupor Started", *this);
    t = 0;
}

void ArcadeFrog::stungByBee(std::function<void()> onComplete) {
    _call = std::move(onComplete);
    makeStupor(STING_STUPOR);
}

void ArcadeFrog::stuporStep() {
    if (t > damageDuration) {
        damaged = false;
        partGame->updates.remove(stuporStep_);
        stuporStep_ = {};
        t = 0;
        console("damge counter stoped", *this);
        // A copy: the callback may stun the frog again and replace itself.
        if (const auto call = _call) call();
        return;
    }
    ++t;
}

void ArcadeFrog::dispose() {
    if (isDisposed()) return;
    eatMotionMC->removeEventListener("complete", eatEnd_);
    if (tween::Juggler* clock = eatMotionMC->juggler()) clock->remove(eatMotionMC);
    partGame->updates.remove(stuporStep_);
    stuporStep_ = {};
    removeChild(eatMotionMC, true);
    removeChild(turnMotionMC, true);
    display::Sprite::dispose();
}
