// The potions of the HUD: shown from the account, added and spent in play, laid out side
// by side at the bottom left, and written back to the account record.
#include <gtest/gtest.h>

#include <limits>

#include "data/account/AccountDataVO.hpp"
#include "game/SoundList.hpp"
#include "game/bonus/Bonus.hpp"
#include "tests/hud/HudRig.hpp"

namespace hudtest {
namespace {

const std::string& BEE = Bonus::BONUS_POTION_BEE;
const std::string& FLY = Bonus::BONUS_POTION_FLY;

// What a potion kind shows: "-" when its icon is hidden, the icon alone as "icon", and
// with its count label as the count.
std::string shown(const display::Image& icon, const display::TextField& label) {
    if (!icon.visible()) return label.visible() ? "label without icon" : "-";
    return label.visible() ? label.text() : "icon";
}

// From the owned potions, one step of play: what is shown, what the account holds and
// whether the protection sound played.
TEST(Potions, AddAndSpendAgainstTheAccount) {
    struct Case {
        const char* what;
        int bee, fly;                // owned when the part starts
        std::string step;            // "+bee", "-bee", "+fly", "-fly", "+other", "-other"
        bool answer;                 // what removePotion answered (adds: ignored)
        std::string beeShown, flyShown;
        int beeAccount, flyAccount;
        bool sound;
    } cases[] = {
        {"a tenth bee potion is not counted", 9, 0, "+bee", true, "9", "-", 9, 0, false},
        {"spending one of two hides the count", 2, 0, "-bee", true, "icon", "-", 1, 0, true},
        {"spending one of four shows three", 0, 4, "-fly", true, "-", "3", 0, 3, true},
        {"spending the last hides the icon", 0, 1, "-fly", true, "-", "-", 0, 0, true},
        {"spending none answers false, silently", 0, 0, "-bee", false, "-", "-", 0, 0, false},
        {"a first potion shows the icon alone", 0, 0, "+bee", true, "icon", "-", 1, 0, false},
        {"a gain writes both counts", 0, 3, "+bee", true, "icon", "3", 1, 3, false},
        {"another id adds nothing", 1, 1, "+other", true, "icon", "icon", 1, 1, false},
        {"another id spends nothing", 1, 1, "-other", false, "icon", "icon", 1, 1, false},
        // However many the account says, the HUD shows no more than it holds, and never
        // works through them one by one.
        {"more owned than the HUD holds shows its most", std::numeric_limits<int>::max(), -4, "+fly", true, "9", "icon",
         9, 1, false},
    };
    for (const Case& c : cases) {
        HudRig hud;
        hud.account().beePotionAmount = c.bee;
        hud.account().flyPotionAmount = c.fly;
        hud.open();
        InGameControlVC& h = hud.hud();
        const std::string id = c.step.substr(1) == "bee" ? BEE : c.step.substr(1) == "fly" ? FLY : "superspeed";
        bool answer = true;
        if (c.step[0] == '+') {
            h.addPotion(id);
        } else {
            answer = h.removePotion(id);
        }
        hud.frame();
        EXPECT_EQ(answer, c.answer) << c.what;
        EXPECT_EQ(shown(*h.potionBeeIcon, *h.potionBeeLabel), c.beeShown) << c.what;
        EXPECT_EQ(shown(*h.potionFlyIcon, *h.potionFlyLabel), c.flyShown) << c.what;
        EXPECT_EQ(hud.account().beePotionAmount, c.beeAccount) << c.what;
        EXPECT_EQ(hud.account().flyPotionAmount, c.flyAccount) << c.what;
        EXPECT_EQ(hud.started(SoundList::POTION_PROTECT), c.sound ? 1 : 0) << c.what;
    }
}

// The first kind shown takes the left margin, its count label 4 pixels left of the icon;
// the second sits 5 pixels right of the first. An icon hidden again leaves the other where
// it stands, and the kind shown anew takes the margin again.
TEST(Potions, SideBySideAtTheBottomLeft) {
    HudRig hud;
    hud.account().flyPotionAmount = 3;
    hud.open();
    InGameControlVC& h = hud.hud();
    const double bottom = 768 - (h.potionFlyIcon->height() + 25);
    EXPECT_EQ(h.potionFlyIcon->x(), 25);
    EXPECT_EQ(h.potionFlyIcon->y(), bottom);
    EXPECT_EQ(h.potionFlyLabel->x(), 21);
    EXPECT_EQ(h.potionFlyLabel->y(), bottom);
    EXPECT_EQ(h.potionFlyLabel->text(), "3");
    EXPECT_FALSE(h.potionBeeIcon->visible());

    h.addPotion(BEE);
    const double beside = 25 + h.potionFlyIcon->width() + 5;
    EXPECT_TRUE(h.potionBeeIcon->visible());
    EXPECT_EQ(h.potionBeeIcon->x(), beside);
    h.addPotion(BEE);
    EXPECT_EQ(h.potionBeeLabel->x(), beside - 4);
    EXPECT_EQ(h.potionBeeLabel->text(), "2");

    for (int i = 0; i < 3; ++i) EXPECT_TRUE(h.removePotion(FLY));
    EXPECT_FALSE(h.potionFlyIcon->visible());
    EXPECT_EQ(h.potionBeeIcon->x(), beside);
    h.addPotion(FLY);
    EXPECT_EQ(h.potionFlyIcon->x(), 25);
}

}  // namespace
}  // namespace hudtest
