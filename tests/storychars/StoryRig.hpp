// What the story characters' tests share: the blood-suckers' atlases loaded into a
// play rig, running a character until a mode, and catching a character with the tongue
// of a real part.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"
#include "game/library/charecters/HuntChar.hpp"
#include "platform/display/Sprite.hpp"
#include "tests/play/PlayRig.hpp"
#include "tests/storychars/EveryStoryCharacter.hpp"

namespace storytest {

inline void loadBloodSuckers(playtest::PlayRig& rig) {
    bool loaded = false;
    rig.rig.assets().loadGroup(storyroster::bloodSuckerAtlases(), [&](const auto&) { loaded = true; });
    for (int i = 0; i < 200 && !loaded; ++i) rig.rig.frame();
    EXPECT_TRUE(loaded) << "the blood-suckers' pictures";
}

// Runs `pass` until `done` holds; the number of passes, or -1 past the limit.
inline int runUntil(const std::function<void()>& pass, const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return i;
        pass();
    }
    return done() ? limit : -1;
}

// A shot at the character: the tongue is sent at it, and before every pass the character
// is put back with its centre on the shot's point, so the loop's own contact test meets it
// inside the catch box when the tip arrives (a prey that went to sleep is left where it
// is). True when the loop caught it.
inline bool catchWithTongue(playtest::PlayRig& rig, HuntChar& prey, int limit = 200) {
    auto& part = *rig.part;
    rig.shootAt(prey.x(), prey.y());
    const double x = part.targetShotX, y = part.targetShotY;
    for (int i = 0; i < limit && part.shoted; ++i) {
        if (!part.toHome && prey.visible()) {
            const display::Rectangle box = prey.getBounds(&part);
            prey.setX(prey.x() + x - (box.x + box.width / 2));
            prey.setY(prey.y() + y - (box.y + box.height / 2));
        }
        part.loop();
        if (part.caught) return true;
    }
    return false;
}

}  // namespace storytest
