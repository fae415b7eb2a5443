/*
 * Sets up the shared crossing flight with this fly's sounds, speeds and worth, and adds a random
 * shrink for flights aimed high on the scene.
 */
#include "game/arcade/library/afly01/Afly01.hpp"

#include "game/SoundList.hpp"
#include "tarnkit/utilities/Math2.hpp"

const ArcadeCrossingFly::Traits& Afly01::traits() {
    static const Traits traits{.flightSound = SoundList::FX_FLY_01_VIZZ,
                               .flightLoops = 3,
                               .flightFromRandomPoint = true,
                               .escapeSound = SoundList::FX_FLY_01_ESCAPE,
                               .directFlyingSpeed = CharecterSpeed(5000, 8000),
                               .escapingSpeed = CharecterSpeed(1500, 1700),
                               .mark = 25};
    return traits;
}

Afly01::Afly01(ArcadeGameScreenGameLayer& game, std::shared_ptr<display::TextureAtlas> atlas, RandomIntGap birthGab)
    : ArcadeCrossingFly(game, std::move(atlas), birthGab, traits()) {
    flyingMc = addClip(flyAtlas.get(), "fly01_ucus", 15);
    addToJugler();
    dead();
}

// A target at y 500 or lower down leaves the scale alone. Above that, a random yes draws a factor
// from 0.85 to 1, so a fly aimed at y 300 may fly at 0.9.
void Afly01::bornScale() {
    if (target().y < 500 && Math2::getRandomBoolean()) setScale(Math2::randomNumberRange(0.85, 1));
}

std::shared_ptr<display::Texture> Afly01::getCapturedTexture() { return pictureOf(flyAtlas.get(), "fly01_captured"); }
