/*
 * Flies a timed straight leg across the scene with a fruit hung on the fly, then sleeps until its
 * next birth. born() starts the leg, update() moves the fly along it pass by pass, and toEscape()
 * swaps it for a shorter one from wherever the fly is. dead() ends either kind of leg. The fruit
 * index drawn at birth ties together the picture carried, the fly's worth and the fruits it drops.
 */
#include "game/arcade/library/afly03/Afly03.hpp"

#include <cmath>

#include "KLG.hpp"
#include "game/SoundList.hpp"
#include "game/arcade/core/display/ArcadeGameScreenGameLayer.hpp"
#include "game/arcade/library/afly03/Afly03Shit.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "game/library/bothmodes/FruitFlyBody.hpp"
#include "tarnkit/math/EaseMove.hpp"
#include "tarnkit/utilities/Math2.hpp"

const std::array<FruitDataVO, 4> Afly03::fruits = {FruitDataVO("av06fruit1", 20), FruitDataVO("av06fruit2", 25),
                                                   FruitDataVO("av06fruit3", 30), FruitDataVO("av06fruit4", 40)};

// At 60 fps 100 / 60 rounds to 2, so a pass counts 0.02 seconds and a leg of 3 takes about 150
// passes; at 30 fps a pass counts 0.03.
double Afly03::timeupper() { return std::round(100.0 / KLG::fps()) / 100; }

Afly03::Afly03(ArcadeGameScreenGameLayer& game, std::shared_ptr<display::TextureAtlas> atlas, RandomIntGap birthGab)
    : ArcadeHuntChar(game), flyAtlas(std::move(atlas)) {
    charID = "afly03";
    setBirthGap(birthGab);
    fruitHolder = FruitFlyBody::dress(*this, pictureOf(flyAtlas.get(), "backlegs"));
    flyingMc = addClip(flyAtlas.get(), "flyav06flying", 25);
    fruitPictures_ = {pictureOf(flyAtlas.get(), "av06fruit1"), pictureOf(flyAtlas.get(), "av06fruit2"),
                      pictureOf(flyAtlas.get(), "av06fruit3"), pictureOf(flyAtlas.get(), "av06fruit4")};
    addToJugler();
    // Comes last because dead() empties fruitHolder without a null check.
    dead();
}

// Call flight.startFrom() first, as born() and toEscape() do: the offset is reckoned from that
// start.
void Afly03::target(const FlyingTarget& value) {
    faceToward(value.x, *this);
    target_ = value;
    flight.aimAt(value.x, value.y);
}

void Afly03::born() {
    placeOnBornLine();
    flight.startFrom(x(), y());
    target(getDirectTarget());
    flight.duration = directFlyingDuration.getRndValue();
    flight.easing = EaseMove::linearTween;
    flyingMc->stop();
    flyingMc->play();
    setVisible(true);
    t = 0;
    // Stays valid until the next birth. Index 2 carries av06fruit3 and makes the fly worth 10 + 30
    // = 40.
    currentFruitIndex = Math2::randomIntRange(0, 3);
    FruitFlyBody::carry(*fruitHolder, fruitPictures_[std::size_t(currentFruitIndex)]);
    shitCount = 0;
    liveMode = LiveModes::FLYING;
    playFx(SoundList::FX_FLY06_PLAYING, 2);
}

void Afly03::update() {
    if (liveMode == LiveModes::FLYING || liveMode == LiveModes::ESCAPING) {
        const display::Point p = flight.position();
        setX(p.x);
        setY(p.y);
        // The time of the leg is up: it stands on its point, arrived whatever its bounds.
        if (arrivedAt(target_.x, target_.y) || flight.timeUp()) {
            dead();
            return;
        }
        // The first drop sets t to 0 and this test precedes ++t, so t is 6 on the seventh pass of
        // the escape and the second fruit falls. shitCount is then 2, which rules out a third.
        if (liveMode == LiveModes::ESCAPING && t > 5 && shitCount == 1) shit();
        ++t;
    } else {
        sleepStep();
        ++t;
    }
    flight.advance(timeupper());
}

void Afly03::toEscape() {
    if (liveMode == LiveModes::SLEEPING) return;
    firstScare(SoundList::FX_FLY06_PLAYING, SoundList::FX_FLY06_ESCAPE);
    liveMode = LiveModes::ESCAPING;
    flight.easing = EaseMove::circEaseOut;
    flight.startFrom(x(), y());
    target(getDirectTarget(true));
    flight.duration = escapingDuration.getRndValue();
    // A further call during the same escape starts a new leg but drops nothing here.
    if (shitCount == 0) shit();
}

void Afly03::shit() {
    ++shitCount;
    t = 0;
    const FruitDataVO& kind = fruits[std::size_t(currentFruitIndex)];
    auto fruit = std::make_shared<Afly03Shit>(fruitPictures_[std::size_t(currentFruitIndex)], game());
    fruit->mark(kind.mark);
    const double px = Math2::randomIntRange(x() - 10, x() + 10);
    const double py = Math2::randomIntRange(y() - 10, y() + 10);
    fruit->place(px, py);
    fruit->joinUpdates();
    if (game().flysHolder) game().flysHolder->addChild(fruit);
    game().hunts.push_back(fruit);
    // The second drop takes its picture from fruitPictures_, so the holder can be emptied at the
    // first.
    emptyFruitHolder();
}

void Afly03::emptyFruitHolder() { fruitHolder->removeChildren(true); }

void Afly03::dead() {
    stopSound(SoundList::FX_FLY06_PLAYING);
    // A carried fruit goes with a caught fly.
    emptyFruitHolder();
    liveMode = LiveModes::SLEEPING;
    flight.mt = 0;
    // Kept last, since a marked fly is taken off the scene here.
    sleepOrLeave();
}

bool Afly03::canCatchMe() { return liveMode != LiveModes::ESCAPING && liveMode != LiveModes::SLEEPING; }

std::shared_ptr<display::Texture> Afly03::getCapturedTexture() { return pictureOf(flyAtlas.get(), "flyav06dead"); }
