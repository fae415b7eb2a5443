/*
 * Adds a blink to a SecondsCrosser fly by counting updates in ht and changing alpha while it is in
 * flight. born() draws the length of the shown phase, inFlight() switches between shown and
 * fading, and toEscape() stops the blink with the fly fully shown.
 */
#include "game/library/charecters/hunts/flyd/Avf04.hpp"

#include <algorithm>

#include "game/SoundList.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "tarnkit/utilities/Math2.hpp"

namespace {
// While fleeing the fly never switches phase.
constexpr int kNoBlink = 10000;
}  // namespace

Avf04::Avf04(CGameScreenLevelLayer& game, std::shared_ptr<display::TextureAtlas> flyAtlas_, RandomIntGap birthGab)
    : SecondsCrosser(game, std::move(flyAtlas_), birthGab, RandomIntGap(3, 7), false) {
    flyingMc = addClip(flyAtlas.get(), "av04flying", 25);
    dead();
}

void Avf04::born() {
    bornOnLine();
    showTime = Math2::randomIntRange(10, 15);
    showBaseTime = showTime;
    crossToOtherLine();
    setScale(Math2::randomNumberRange(0.85, 1));
    setOffFlying(*flyingMc, SoundList::FX_FLY_04_PLAYING, 2);
}

// Shown for showBaseTime + 1 updates, then 0.6, 0.2 and unseen, showTime + 1 updates in
// all, then shown again at once.
void Avf04::inFlight() {
    if (ht > showTime) {
        if (alpha() <= 0) {
            showTime = showBaseTime;
            setAlpha(1);
            toHide = false;
        } else if (alpha() == 1) {
            showTime = Math2::randomIntRange(15, 20);
            toHide = true;
        }
        ht = 0;
    }
    // The last step from 0.2 stops at 0 rather than -0.2; that exact 0 is what mark() compares
    // with.
    if (toHide) setAlpha(std::max(0.0, alpha() - 0.4));
}

void Avf04::dead() {
    sleepAgain(SoundList::FX_FLY_04_PLAYING);
}

void Avf04::toEscape() {
    if (liveMode == LiveModes::SLEEPING) return;
    firstScare(SoundList::FX_FLY_04_PLAYING, "");
    liveMode = LiveModes::ESCAPING;
    fleeFromHere();
    // inFlight() runs during an escape too, so a fade left on would go on hiding the fly.
    toHide = false;
    showTime = kNoBlink;
    setAlpha(1);
}

bool Avf04::canCatchMe() { return liveMode == LiveModes::FLYING; }

int Avf04::mark() const { return alpha() == 0 ? 40 : 35; }

std::shared_ptr<display::Texture> Avf04::getCapturedTexture() { return pictureOf(flyAtlas.get(), "av04dead"); }
