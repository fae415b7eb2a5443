#include "application/GameChapters.hpp"

#include "runtime/gen/playgame/GameGenerators.hpp"

namespace {

// Fills a chapter's row unless it is filled already: a test may have put stand-ins there,
// and a second start of the game in one process finds the rows of the first.
template <class AssetsGroup, class SoundsGroup>
void chapter(int levelNumber, std::vector<GameGenerators::PartFactory> parts) {
    if (GameGenerators::registered(levelNumber)) return;
    GameGenerators::registerChapter<AssetsGroup, SoundsGroup>(levelNumber, std::move(parts));
}

}  // namespace

void GameChapters::registerAll() {
    // One line a chapter, in chapter order, e.g.
    // chapter<LevelXAssetsGroup, LevelXSoundsGroup>(index, {GameGenerators::part<levelx::LevelXPartA>(), ...});
}
