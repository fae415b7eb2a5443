#pragma once
#include <vector>

#include "tools/assetgen/sound/Recipe.hpp"

namespace soundgen {

// The table of every sound file the game plays, each with the recipe that makes it.
class SoundRecipes {
public:
    static const std::vector<Recipe>& all();
    // The recipe for path; throws std::out_of_range when the table has none.
    static const Recipe& find(const std::string& path);
};

}  // namespace soundgen
