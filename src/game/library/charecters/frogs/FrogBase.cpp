/*
 * Shows the frog as a body with two clips over it, the aiming head and the eating clip, of which
 * toEat() and showHeadStanding() show one at a time. A stupor runs beside this: makeStupor() puts
 * a step in the layer's update list, and that step counts, clears `damaged` and runs the sting's
 * completion. dispose() undoes the ties to the clock, the list and the clip's event.
 */
#include "game/library/charecters/frogs/FrogBase.hpp"

#include <cmath>

#include "KLG.hpp"
#include "console.hpp"
#include "game/SoundList.hpp"
#include "game/core/display/screenlayer/GameLayer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "tarnkit/man/soundmanager/TKSoundManager.hpp"

namespace {
using Frames = std::vector<std::shared_ptr<display::Texture>>;

// An empty list is only logged and goes on to the clip unchanged.
Frames checked(Frames frames, std::string_view prefix) {
    if (frames.empty()) console("no frames \"" + std::string(prefix) + "\" in the frog's atlas");
    return frames;
}

std::shared_ptr<display::Texture> bodyOf(const display::TextureAtlas* atlas) {
    auto body = atlas ? atlas->getTexture("bottomside") : nullptr;
    if (!body) console("no picture \"bottomside\" in the frog's atlas");
    return body;
}

void playFx(const std::string& url) {
    if (const auto& sounds = KLG::soundMan()) sounds->playFx(url, 0);
}
}  // namespace

FrogBase::FrogBase(std::shared_ptr<display::TextureAtlas> frogAtlas, GameLayer& part)
    : turnMotionMC(std::make_shared<display::MovieClip>(checked(frogAtlas ? frogAtlas->getTextures("upside") : Frames{}, "upside"), 20)),
      eatMotionMC(std::make_shared<display::MovieClip>(checked(frogAtlas ? frogAtlas->getTextures("toeat") : Frames{}, "toeat"), 20)),
      partGame(&part) {
    auto body = std::make_shared<display::Image>(bodyOf(frogAtlas.get()));
    body->setY(117);
    addChild(body);

    turnMotionMC->stop();
    turnMotionMC->setX(68);
    turnMotionMC->setCurrentFrame(STAND_FRAME);

    eatMotionMC->stop();
    eatMotionMC->setX(68);
    eatMotionMC->setVisible(false);
    eatMotionMC->setLoop(false);
    // The handler holds a bare `this`, so dispose() removes it by the id kept here.
    eatEnd_ = eatMotionMC->addEventListener("complete", [this](display::Event&) { eatingEnded(); });
    addChild(eatMotionMC);
    addChild(turnMotionMC);

    // Measured once the children are in: the frog's position then means the middle of its bottom
    // edge, rounded down to a whole unit across.
    setPivotX(std::floor(width() / 2));
    setPivotY(height());
    setTouchable(false);
}

void FrogBase::addsToJuggler() {
    display::Stage* onStage = partGame->stage();
    if (!onStage) onStage = stage();
    if (onStage) onStage->juggler().add(eatMotionMC);
}

void FrogBase::toEat() {
    turnMotionMC->setCurrentFrame(STAND_FRAME);
    turnMotionMC->setVisible(false);
    eatMotionMC->setVisible(true);
    eatMotionMC->stop();
    eatMotionMC->play();
}

void FrogBase::eatingEnded() { showHeadStanding(); }

void FrogBase::showHeadStanding() {
    eatMotionMC->stop();
    eatMotionMC->setVisible(false);
    turnMotionMC->setCurrentFrame(STAND_FRAME);
    turnMotionMC->setVisible(true);
}

void FrogBase::makeStupor(int duration) {
    damaged = true;
    turnMotionMC->setCurrentFrame(STAND_FRAME);
    if (!partGame->updates.contains(stuporStep_)) {
        // The list gets a weak reference, so a pending stupor does not keep the frog alive; the
        // lock holds it for the length of the step, even if the completion lets go of it.
        std::weak_ptr<DisplayObject> self = sharedFromThis();
        stuporStep_ = partGame->updates.add([self, this] {
            if (const auto held = self.lock()) stuporStep();
        });
    }
    damageDuration = duration;
    console("Hunter Contact, stupor Started", *this);
    t = 0;
}

void FrogBase::stungByBee(std::function<void()> completion) {
    _call = std::move(completion);
    makeStupor(stingStupor());
}

void FrogBase::stuporStep() {
    // The test comes before the count: with a duration of 200, runs 1 to 201 raise t to 201 and
    // run 202 ends the stupor.
    if (t > damageDuration) {
        // All the stupor's state is cleared before the completion runs. A completion that stuns
        // the frog again then finds no step in the list and adds a new one, which a later removal
        // would take out.
        damaged = false;
        partGame->updates.remove(stuporStep_);
        stuporStep_ = {};
        t = 0;
        console("damge counter stoped", *this);
        // A copy: the completion may sting the frog again and replace itself.
        if (const auto call = _call) call();
        return;
    }
    ++t;
}

void FrogBase::shot() { playFx(SoundList::FX_FROG_GREAK); }

void FrogBase::coughtAfly() { playFx(SoundList::TANGUE_SMACK); }

void FrogBase::dispose() {
    if (isDisposed()) return;
    eatMotionMC->removeEventListener("complete", eatEnd_);
    if (tween::Juggler* clock = eatMotionMC->juggler()) clock->remove(eatMotionMC);
    partGame->updates.remove(stuporStep_);
    stuporStep_ = {};
    removeChild(eatMotionMC, true);
    removeChild(turnMotionMC, true);
    display::Sprite::dispose();
}
