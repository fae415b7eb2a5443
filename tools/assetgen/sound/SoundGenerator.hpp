#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/assetgen/sound/Recipe.hpp"

namespace soundgen {

// Makes the MP3 files of recipes: one recipe's bytes, or the whole set written under an
// asset folder by several threads at once.
class SoundGenerator {
public:
    static std::vector<std::uint8_t> generate(const Recipe& recipe);
    // Writes each recipe to assetDir / recipe.path (through a temporary file, so that an
    // interrupted run leaves no half-written sound). Rethrows the first failure.
    static void writeAll(const std::filesystem::path& assetDir, const std::vector<Recipe>& recipes, unsigned threads);
};

}  // namespace soundgen
