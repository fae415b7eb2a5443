#include "game/arcade/library/afly04/Afly04.hpp"

#include "game/SoundList.hpp"
#include "game/arcade/core/display/ArcadeGameScreenGameLayer.hpp"
#include "game/arcade/library/afly04/Afly04_part.hpp"
#include "game/core/modes/LiveModes.hpp"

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
    if (liveMode != LiveModes::FLYING) return false;
    const auto keep = sharedFromThis();
    const double halfWidth = width() / 2;
    const double halfHeight = height() / 2;
    const display::Point at[3] = {{x(), y()}, {x() + halfWidth, y() - halfHeight}, {x() + halfWidth, y() + halfHeight}};
    std::shared_ptr<Afly04_part> pieces[3];
    for (int i = 0; i < 3; ++i) {
        pieces[i] = std::make_shared<Afly04_part>(game(), flyAtlas);
        pieces[i]->setX(at[i].x);
        pieces[i]->setY(at[i].y);
        pieces[i]->joinUpdates();
        if (game().flysHolder) game().flysHolder->addChild(pieces[i]);
    }
    for (const auto& piece : pieces) piece->addToJugler();
    // The pieces are in the list before the fly can leave it, so a stage never sees the
    // list empty between the two.
    for (const auto& piece : pieces) game().hunts.push_back(piece);
    dead();
    return false;
}

void Afly04::dead() {
    liveMode = LiveModes::SLEEPING;
    ArcadeCrossingFly::dead();
}

std::shared_ptr<display::Texture> Afly04::getCapturedTexture() { return pictureOf(flyAtlas.get(), "fly03dead"); }
