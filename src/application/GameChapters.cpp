/*
 * Registers the six chapters, levela to levelf, with GameGenerators. For each one, chapter() reads
 * the level number from the chapter's table, stops if that number is already registered, and
 * otherwise hands over the assets group, the sounds group and one factory per part. The parts come
 * from the chapter's compile-time part list, which factories() unpacks, so beyond the includes no
 * part is named one by one. The rows live in GameGenerators, so a repeated call finds them filled
 * and adds nothing.
 */
#include "application/GameChapters.hpp"

#include "game/levels/levela/LevelAAssetsGroup.hpp"
#include "game/levels/levela/LevelASoundsGroup.hpp"
#include "game/levels/levela/part1/LevelAPartA.hpp"
#include "game/levels/levela/part2/LevelAPartB.hpp"
#include "game/levels/levela/part3/LevelAPartC.hpp"
#include "game/levels/levela/part4/LevelAPartD.hpp"
#include "game/levels/levela/part5/LevelAPartE.hpp"
#include "game/levels/levela/part6/LevelAPartF.hpp"
#include "game/levels/levela/part7/LevelAPartG.hpp"
#include "game/levels/levelb/LevelBAssetsGroup.hpp"
#include "game/levels/levelb/LevelBSoundsGroup.hpp"
#include "game/levels/levelb/part1/LevelBPartA.hpp"
#include "game/levels/levelb/part2/LevelBPartB.hpp"
#include "game/levels/levelb/part3/LevelBPartC.hpp"
#include "game/levels/levelb/part4/LevelBPartD.hpp"
#include "game/levels/levelb/part5/LevelBPartE.hpp"
#include "game/levels/levelb/part6/LevelBPartF.hpp"
#include "game/levels/levelb/part7/LevelBPartG.hpp"
#include "game/levels/levelb/part8/LevelBPartH.hpp"
#include "game/levels/levelb/part9/LevelBPartK.hpp"
#include "game/levels/levelc/LevelCAssetsGroup.hpp"
#include "game/levels/levelc/LevelCSoundsGroup.hpp"
#include "game/levels/levelc/part1/LevelCPartA.hpp"
#include "game/levels/levelc/part2/LevelCPartB.hpp"
#include "game/levels/levelc/part3/LevelCPartC.hpp"
#include "game/levels/levelc/part4/LevelCPartD.hpp"
#include "game/levels/levelc/part5/LevelCPartE.hpp"
#include "game/levels/levelc/part6/LevelCPartF.hpp"
#include "game/levels/levelc/part7/LevelCPartG.hpp"
#include "game/levels/levelc/part8/LevelCPartH.hpp"
#include "game/levels/levelc/part9/LevelCPartK.hpp"
#include "game/levels/leveld/LevelDAssetsGroup.hpp"
#include "game/levels/leveld/LevelDSoundsGroup.hpp"
#include "game/levels/leveld/part1/LevelDPartA.hpp"
#include "game/levels/leveld/part2/LevelDPartB.hpp"
#include "game/levels/leveld/part3/LevelDPartC.hpp"
#include "game/levels/leveld/part4/LevelDPartD.hpp"
#include "game/levels/leveld/part5/LevelDPartE.hpp"
#include "game/levels/leveld/part6/LevelDPartF.hpp"
#include "game/levels/leveld/part7/LevelDPartG.hpp"
#include "game/levels/leveld/part8/LevelDPartH.hpp"
#include "game/levels/leveld/part9/LevelDPartK.hpp"
#include "game/levels/leveld/part10/LevelDPartL.hpp"
#include "game/levels/levele/LevelEAssetsGroup.hpp"
#include "game/levels/levele/LevelESoundsGroup.hpp"
#include "game/levels/levele/part1/LevelEPartA.hpp"
#include "game/levels/levele/part2/LevelEPartB.hpp"
#include "game/levels/levele/part3/LevelEPartC.hpp"
#include "game/levels/levele/part4/LevelEPartD.hpp"
#include "game/levels/levele/part5/LevelEPartE.hpp"
#include "game/levels/levele/part6/LevelEPartF.hpp"
#include "game/levels/levele/part7/LevelEPartG.hpp"
#include "game/levels/levele/part8/LevelEPartH.hpp"
#include "game/levels/levele/part9/LevelEPartK.hpp"
#include "game/levels/levelf/LevelFAssetsGroup.hpp"
#include "game/levels/levelf/LevelFSoundsGroup.hpp"
#include "game/levels/levelf/part1/LevelFPartA.hpp"
#include "game/levels/levelf/part2/LevelFPartB.hpp"
#include "game/levels/levelf/part3/LevelFPartC.hpp"
#include "game/levels/levelf/part4/LevelFPartD.hpp"
#include "game/levels/levelf/part5/LevelFPartE.hpp"
#include "game/levels/levelf/part6/LevelFPartF.hpp"
#include "game/levels/levelf/part7/LevelFPartG.hpp"
#include "game/levels/levelf/part8/LevelFPartH.hpp"
#include "game/levels/levelf/part9/LevelFPartK.hpp"
#include "game/levels/levelf/part10/LevelFPartL.hpp"
#include "runtime/gen/playgame/GameGenerators.hpp"

namespace {

// The argument carries no data: it is a tag from which the compiler deduces Parts. For PartList<A,
// B> the result is {part<A>(), part<B>()}, so index 0 belongs to the first listed part, and
// reordering the list moves parts to other indexes.
template <class... Parts>
std::vector<GameGenerators::PartFactory> factories(PartList<Parts...>) {
    return {GameGenerators::part<Parts>()...};
}

// Fills a chapter's row, its parts in the order of its part list, unless it is filled
// already: a test may have put stand-ins there, and a second start of the game in one
// process finds the rows of the first.
template <class Chapter, class AssetsGroup, class SoundsGroup>
void chapter() {
    // The row is chosen by the number in the chapter's own table, not by the position of its line
    // in registerAll().
    const int levelNumber = Chapter::table().everyPart.levelNumber;
    // Only the number is compared: a second chapter with the same number would be skipped without
    // a message.
    if (GameGenerators::registered(levelNumber)) return;
    // Parts is passed as a default-made value just for its type; the typename is needed because
    // the name depends on Chapter.
    GameGenerators::registerChapter<AssetsGroup, SoundsGroup>(levelNumber, factories(typename Chapter::Parts{}));
}

}  // namespace

// A chapter without a line here gets no row from this code, even if its headers are included. A
// new one needs its chapter type, its two groups and the includes for its parts.
void GameChapters::registerAll() {
    // One line a chapter, in chapter order.
    chapter<levela::Chapter, LevelAAssetsGroup, LevelASoundsGroup>();
    chapter<levelb::Chapter, LevelBAssetsGroup, LevelBSoundsGroup>();
    chapter<levelc::Chapter, LevelCAssetsGroup, LevelCSoundsGroup>();
    chapter<leveld::Chapter, LevelDAssetsGroup, LevelDSoundsGroup>();
    chapter<levele::Chapter, LevelEAssetsGroup, LevelESoundsGroup>();
    chapter<levelf::Chapter, LevelFAssetsGroup, LevelFSoundsGroup>();
}
