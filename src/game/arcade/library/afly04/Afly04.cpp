/*
 * Crosses the scene like the basic fly but answers the question of a catch by bursting.
 * canCatchMe() therefore has side effects: it adds the pieces, ends this life and refuses the
 * catch, so it must not be called just to look.
 */
#include "game/arcade/library/afly04/Afly04.hpp"

#include "game/SoundList.hpp"
#include "game/arcade/core/display/ArcadeGameScreenGameLayer.hpp"
#include "game/arcade/library/afly04/Afly04_part.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "game/library/bothmodes/FlySplit.hpp"

const ArcadeCrossingFly::Traits& Afly04::traits() {
    static const Traits traits{.flightSound = SoundList::FX_FLY_03_FLYING,
                               .flightLoops = 0,
                               .flightFromRandomPoint = false,
                               .escapeSound = SoundList::FX_FLY_03_ESCAPE,
                               .directFlyingSpeed = CharecterSpeed(6000, 8000),
                               .escapingSpeed = CharecterSpeed(1000, 1200),
                               .mark = 20};
    return traits;
}

Afly04::Afly04(ArcadeGameScreenGameLayer& game, std::shared_ptr<display::TextureAtlas> atlas, RandomIntGap birthGab)
    : ArcadeCrossingFly(game, std::move(atlas), birthGab, traits()) {
    flyingMc = addClip(flyAtlas.get(), "FlyCflying", 25);
    addToJugler();
    charID = "flytyp3";
    dead();
}

bool Afly04::canCatchMe() {
    // After a split the mode is SLEEPING, so a second call stops here and makes no more pieces.
    if (liveMode != LiveModes::FLYING) return false;
    // dead() may remove a marked fly, and this reference lets the call finish.
    const auto keep = sharedFromThis();
    FlySplit::into<Afly04_part>(*this, game(), flyAtlas);
    dead();
    return false;
}

void Afly04::dead() {
    liveMode = LiveModes::SLEEPING;
    ArcadeCrossingFly::dead();
}

std::shared_ptr<display::Texture> Afly04::getCapturedTexture() { return pictureOf(flyAtlas.get(), "fly03dead"); }
