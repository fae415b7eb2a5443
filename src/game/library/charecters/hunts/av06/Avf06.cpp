/*
 * Flies a fruit across the scene and turns it into a separate prey when the fly is scared. born()
 * draws the fruit's index, which later picks both the falling picture and its worth; shitCount,
 * cleared at each birth, limits a life to one drop. Death empties the holder, so a fruit still
 * carried goes with the fly.
 */
#include "game/library/charecters/hunts/av06/Avf06.hpp"

#include "game/SoundList.hpp"
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "game/library/charecters/hunts/av06/Avf06Shit.hpp"
#include "game/library/bothmodes/FruitFlyBody.hpp"
#include "tarnkit/utilities/Math2.hpp"

namespace {
// The index ties this list to `fruits`: index 2 is av06fruit3, worth 40. Keep both in the same
// order.
const char* const kFruitPictures[] = {"av06fruit1", "av06fruit2", "av06fruit3", "av06fruit4"};
}  // namespace

const std::array<FruitDataVO, 4> Avf06::fruits = {FruitDataVO(kFruitPictures[0], 25), FruitDataVO(kFruitPictures[1], 35),
                                                  FruitDataVO(kFruitPictures[2], 40), FruitDataVO(kFruitPictures[3], 50)};

// The atlas argument is moved into the base, so the body reads the member flyAtlas instead.
Avf06::Avf06(CGameScreenLevelLayer& game, std::shared_ptr<display::TextureAtlas> flyAtlas_, RandomIntGap birthGab)
    : SecondsCrosser(game, std::move(flyAtlas_), birthGab, RandomIntGap(3, 5), true) {
    fruitHolder = FruitFlyBody::dress(*this, pictureOf(flyAtlas.get(), "backlegs"));
    flyingMc = addClip(flyAtlas.get(), "flyav06flying", 25);
    dead();
}

void Avf06::born() {
    bornOnLine();
    crossToOtherLine();
    currentFruitIndex = Math2::randomIntRange(0, int(fruits.size()) - 1);
    FruitFlyBody::carry(*fruitHolder, pictureOf(flyAtlas.get(), kFruitPictures[currentFruitIndex]));
    shitCount = 0;
    setOffFlying(*flyingMc, SoundList::FX_FLY06_PLAYING, 2);
}

// Disposes of the fruit but leaves the holder itself for the next birth.
void Avf06::removeCarriedFruit() {
    if (fruitHolder) fruitHolder->removeChildren(true);
}

void Avf06::dead() {
    removeCarriedFruit();
    sleepAgain(SoundList::FX_FLY06_PLAYING);
}

// A second scare while escaping starts the flight away anew, but shitCount is 1 by then and
// nothing falls.
void Avf06::toEscape() {
    if (liveMode == LiveModes::SLEEPING) return;
    firstScare(SoundList::FX_FLY06_PLAYING, SoundList::FX_FLY06_ESCAPE);
    liveMode = LiveModes::ESCAPING;
    fleeFromHere();
    if (shitCount == 0) dropFruit();
}

// The falling fruit joins the per-frame list, the holder and the prey list, which the
// loop's contact test reads anew on every pass; the fly carries it no more.
void Avf06::dropFruit() {
    shitCount = 1;
    const FruitDataVO& kind = fruits[std::size_t(currentFruitIndex)];
    auto fruit = std::make_shared<Avf06Shit>(pictureOf(flyAtlas.get(), kFruitPictures[currentFruitIndex]), *gameLayer);
    fruit->mark(kind.mark);
    // Placed before it joins the updates, so its first step already falls from the fly's position.
    fruit->place(x(), y());
    fruit->joinUpdates();
    if (gameLayer->flysHolder) gameLayer->flysHolder->addChild(fruit);
    gameLayer->hunts.push_back(fruit);
    removeCarriedFruit();
}

// Once scared, the fly can no longer be caught; its fallen fruit can.
bool Avf06::canCatchMe() { return liveMode == LiveModes::FLYING; }

std::shared_ptr<display::Texture> Avf06::getCapturedTexture() { return pictureOf(flyAtlas.get(), "flyav06dead"); }
