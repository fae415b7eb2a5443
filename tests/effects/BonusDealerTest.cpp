/*
 * Checks how BonusDealer picks a bonus id at random from a list, and how a flag owned by the
 * caller keeps two carriers from holding a bonus together. takeForCarrier raises the flag when it
 * deals an id and refuses while it is up; releaseCarrier lowers it when given the dealt id.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/bonus/Bonus.hpp"
#include "game/bonus/BonusDealer.hpp"
#include "tarnkit/utilities/RandomGenerator.hpp"

TEST(BonusDealer, DrawsEveryListedIdAsOftenAsItIsListed) {
    RandomGenerator::seed(11);
    const std::vector<std::string> list{Bonus::BONUS_POTION_BEE, Bonus::BONUS_SUPERTARGET, Bonus::BONUS_POTION_BEE};
    std::map<std::string, int> drawn;
    constexpr int kDraws = 6000;
    for (int i = 0; i < kDraws; ++i) ++drawn[BonusDealer::draw(list)];
    // Checked before the lookup below, because operator[] would add a missing id to the map.
    ASSERT_EQ(drawn.size(), 2u);
    // Two of the three entries are the bee, so about 4000 of 6000 draws; the tolerance lets that
    // count stray by 180.
    EXPECT_NEAR(drawn[Bonus::BONUS_POTION_BEE] / double(kDraws), 2.0 / 3, 0.03);

    const std::vector<std::string> one{Bonus::BONUS_SUPERSPEED};
    for (int i = 0; i < 50; ++i) EXPECT_EQ(BonusDealer::draw(one), Bonus::BONUS_SUPERSPEED);
}

// Two gold flies of one part born in turn: only one holds a bonus until it goes.
TEST(BonusDealer, OneCarrierOfAPartHoldsABonusAtATime) {
    const std::vector<std::string> list{Bonus::BONUS_POTION_FLY};
    bool onBonus = false;
    const std::string first = BonusDealer::takeForCarrier(onBonus, list);
    EXPECT_EQ(first, Bonus::BONUS_POTION_FLY);
    EXPECT_TRUE(onBonus);
    const std::string second = BonusDealer::takeForCarrier(onBonus, list);
    EXPECT_EQ(second, "");

    BonusDealer::releaseCarrier(onBonus, second);  // the empty-handed one goes: nothing changes
    EXPECT_TRUE(onBonus);
    EXPECT_EQ(BonusDealer::takeForCarrier(onBonus, list), "");
    BonusDealer::releaseCarrier(onBonus, first);
    EXPECT_FALSE(onBonus);
    EXPECT_EQ(BonusDealer::takeForCarrier(onBonus, list), Bonus::BONUS_POTION_FLY);
}

TEST(BonusDealer, AnEmptyListDealsNothingAndKeepsTheFlagDown) {
    bool onBonus = false;
    EXPECT_EQ(BonusDealer::draw({}), "");
    EXPECT_EQ(BonusDealer::takeForCarrier(onBonus, {}), "");
    EXPECT_FALSE(onBonus);
}
