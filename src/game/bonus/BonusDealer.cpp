/*
 * Draws bonuses and keeps a part's carriers to one bonus at a time through the caller's flag.
 */
#include "game/bonus/BonusDealer.hpp"

#include "tarnkit/utilities/Math2.hpp"

std::string BonusDealer::draw(const std::vector<std::string>& bonuses) {
    if (bonuses.empty()) return "";
    // Both ends count: three entries give an index from 0 to 2.
    return bonuses[std::size_t(Math2::randomIntRange(0, double(bonuses.size()) - 1))];
}

std::string BonusDealer::takeForCarrier(bool& onBonus, const std::vector<std::string>& bonuses) {
    if (onBonus || bonuses.empty()) return "";
    onBonus = true;
    return draw(bonuses);
}

void BonusDealer::releaseCarrier(bool& onBonus, const std::string& bonusName) {
    // A carrier without a bonus must leave the flag alone, since another may hold it.
    if (!bonusName.empty()) onBonus = false;
}
