#include "application/GameChapters.hpp"

#include "runtime/gen/playgame/GameGenerators.hpp"

void GameChapters::registerAll() {
    GameGenerators::clear();
    // One line a chapter, in chapter order, e.g.
    // GameGenerators::registerChapter<LevelXAssetsGroup, LevelXSoundsGroup>(
    //     index, {GameGenerators::part<levelx::LevelXPartA>(), ...});
}
