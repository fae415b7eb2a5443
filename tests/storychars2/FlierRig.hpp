// What the timed fliers' tests share: a fly of a kind on the characters' rig with the
// game's own fly atlas, running it until a mode, and a catch by the tongue of a real part.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"
#include "game/library/charecters/HuntChar.hpp"
#include "tests/chaptera/FlyAtlas.hpp"
#include "tests/characters/CharRig.hpp"
#include "tests/play/PlayRig.hpp"

namespace fliertest {

template <class Fly>
std::shared_ptr<Fly> flyIn(chartest::CharRig& rig, RandomIntGap gap = RandomIntGap(50, 250)) {
    auto fly = rig.join(std::make_shared<Fly>(*rig.layer, chaptertest::gameFlyAtlas(), gap));
    rig.layer->hunts.push_back(fly);
    fly->start();
    fly->addToJugler();
    return fly;
}

// Passes until `done` holds: their number, or -1 past the limit.
inline int passesUntil(chartest::CharRig& rig, const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return i;
        rig.pass();
    }
    return done() ? limit : -1;
}

// A part of the one loop with the story characters' table and one row of a kind.
inline void openWith(playtest::PlayRig& play, PreyKind kind, RandomIntGap gap = RandomIntGap(50, 250)) {
    PartRoster roster;
    roster.prey = {{kind, 1, gap}};
    roster.aimMargin = 15;
    play.open(roster, playtest::a1Record(), CharacterFactory::story());
}

// A shot at the prey: the tongue is sent at it and, before every pass, the prey is put
// back with its centre on the shot's point, so the loop's own contact test meets it in
// the catch box when the tip arrives. True when the loop caught it.
inline bool catchWithTongue(playtest::PlayRig& play, HuntChar& prey, int limit = 200) {
    auto& part = *play.part;
    // Within the frog's reach, above its head.
    prey.setX(500);
    prey.setY(250);
    play.shootAt(prey.x(), prey.y());
    const double x = part.targetShotX, y = part.targetShotY;
    for (int i = 0; i < limit && part.shoted; ++i) {
        if (!part.toHome) {
            const display::Rectangle box = prey.getBounds(&part);
            prey.setX(prey.x() + x - (box.x + box.width / 2));
            prey.setY(prey.y() + y - (box.y + box.height / 2));
        }
        part.loop();
        if (part.caught) return true;
    }
    return false;
}

}  // namespace fliertest
