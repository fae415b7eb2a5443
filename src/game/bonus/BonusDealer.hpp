#pragma once
#include <string>
#include <vector>

// How carriers take their bonus from a part's bonus list, one rule for the gold flies and
// the spiders. A list with no id deals nothing, so a part without bonuses only scores.
class BonusDealer {
public:
    // The entry at an index drawn uniformly over the list (an id listed twice comes twice
    // as often); "" for an empty list.
    static std::string draw(const std::vector<std::string>& bonuses);

    // A gold fly at its birth: while no other carrier of the part holds a bonus
    // (`onBonus` false) it takes one and raises the flag; otherwise it carries "".
    static std::string takeForCarrier(bool& onBonus, const std::vector<std::string>& bonuses);

    // A carrier that goes (caught, gone from the scene, taken by another character)
    // gives the flag back when it held a bonus.
    static void releaseCarrier(bool& onBonus, const std::string& bonusName);
};
