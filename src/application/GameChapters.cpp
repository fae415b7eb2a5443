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
    // One line a chapter, in chapter order.
    chapter<LevelAAssetsGroup, LevelASoundsGroup>(0, {
        GameGenerators::part<levela::part1::LevelAPartA>(), GameGenerators::part<levela::part2::LevelAPartB>(),
        GameGenerators::part<levela::part3::LevelAPartC>(), GameGenerators::part<levela::part4::LevelAPartD>(),
        GameGenerators::part<levela::part5::LevelAPartE>(), GameGenerators::part<levela::part6::LevelAPartF>(),
        GameGenerators::part<levela::part7::LevelAPartG>()});
    chapter<LevelBAssetsGroup, LevelBSoundsGroup>(1, {
        GameGenerators::part<levelb::part1::LevelBPartA>(), GameGenerators::part<levelb::part2::LevelBPartB>(),
        GameGenerators::part<levelb::part3::LevelBPartC>(), GameGenerators::part<levelb::part4::LevelBPartD>(),
        GameGenerators::part<levelb::part5::LevelBPartE>(), GameGenerators::part<levelb::part6::LevelBPartF>(),
        GameGenerators::part<levelb::part7::LevelBPartG>(), GameGenerators::part<levelb::part8::LevelBPartH>(),
        GameGenerators::part<levelb::part9::LevelBPartK>()});
    chapter<LevelCAssetsGroup, LevelCSoundsGroup>(2, {
        GameGenerators::part<levelc::part1::LevelCPartA>(), GameGenerators::part<levelc::part2::LevelCPartB>(),
        GameGenerators::part<levelc::part3::LevelCPartC>(), GameGenerators::part<levelc::part4::LevelCPartD>(),
        GameGenerators::part<levelc::part5::LevelCPartE>(), GameGenerators::part<levelc::part6::LevelCPartF>(),
        GameGenerators::part<levelc::part7::LevelCPartG>(), GameGenerators::part<levelc::part8::LevelCPartH>(),
        GameGenerators::part<levelc::part9::LevelCPartK>()});
    chapter<LevelEAssetsGroup, LevelESoundsGroup>(4, {
        GameGenerators::part<levele::part1::LevelEPartA>(), GameGenerators::part<levele::part2::LevelEPartB>(),
        GameGenerators::part<levele::part3::LevelEPartC>(), GameGenerators::part<levele::part4::LevelEPartD>(),
        GameGenerators::part<levele::part5::LevelEPartE>(), GameGenerators::part<levele::part6::LevelEPartF>(),
        GameGenerators::part<levele::part7::LevelEPartG>(), GameGenerators::part<levele::part8::LevelEPartH>(),
        GameGenerators::part<levele::part9::LevelEPartK>()});
}
