/*
 * Builds the small world the character tests run in. The layer carries fixed part data and a prey
 * holder, the rig puts it on a stage, and atlases built from text supply frames of known size. A
 * pass runs the layer's update list and then moves the stage's clock, so tests count passes
 * instead of waiting for real time. What a character logs or tries to play is read back from the
 * captured lines.
 */
#include "tests/characters/CharRig.hpp"

#include <algorithm>

#include "KLG.hpp"
#include "segment/GSegment.hpp"
#include "tarnkit/man/soundmanager/TKSoundManager.hpp"

namespace chartest {

namespace {
std::string subTexture(const std::string& name, int x, int y, int w, int h) {
    return "<SubTexture name=\"" + name + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
           "\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\"/>";
}

// Pads the number to four digits, so 7 gives the prefix plus "0007". The index must stay within 0
// to 9999: with a longer number the unsigned 4 - n.size() wraps to a huge count.
std::string frameName(const std::string& prefix, int i) {
    std::string n = std::to_string(i);
    return prefix + std::string(4 - n.size(), '0') + n;
}

std::shared_ptr<display::TextureAtlas> atlasOf(const std::string& body) {
    return std::make_shared<display::TextureAtlas>(display::Texture::empty(2048, 2048, "rig"),
                                                   "<TextureAtlas imagePath=\"rig\">" + body + "</TextureAtlas>");
}
}  // namespace

RigLayer::RigLayer() {
    gameData = std::make_shared<CGamePartData>();
    gameData->name = "partA1";
    gameData->duration = 60;
    gameData->frogLocation = {580, 650};
    gameData->headPosition = {580, 470};
    // Both lines lie outside the 1136 wide display area, one on either side, so births start out
    // of view.
    gameData->flyBornPlaces = {Line(-200, 50, -100, 460), Line(1286, 50, 1236, 420)};
    gameData->placePoints = {PlacePoint(200, 500, 0.7), PlacePoint(400, 520, 0.9), PlacePoint(760, 520, 0.9),
                             PlacePoint(950, 500, 1)};
    displayArea = {0, 0, 1136, 768};
    flysHolder = std::make_shared<display::Sprite>();
    flysHolder->setTouchable(false);
    addChild(flysHolder);
}

CharRig::CharRig()
    : stage(std::make_shared<display::Stage>(1136, 768)),
      layer(std::make_shared<RigLayer>()),
      flyAtlas(chartest::flyAtlas()),
      frogAtlas(chartest::frogAtlas()) {
    // A sound manager with nothing registered: every play writes "There is no sound id:"
    // with its path, which is how the tests hear what a character plays.
    if (!KLG::soundMan()) {
        KLG::initSoundManager(std::make_shared<TKSoundManager>(nullptr));
        ownsSoundManager_ = true;
    }
    stage->addChild(layer);
}

// The silent sound manager goes with the rig, so a test after it in the same program starts
// the game with the game's own.
CharRig::~CharRig() {
    // The stage and the log still exist here, because members are destroyed after this body.
    layer->dispose();
    if (ownsSoundManager_) GSegment::soundManager.reset();
}

void CharRig::pass() {
    layer->updates.run();
    stage->juggler().advanceTime(1.0 / 60);
}

int CharRig::logged(const std::string& text) const {
    return int(std::count_if(log.lines.begin(), log.lines.end(),
                             [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

std::shared_ptr<display::TextureAtlas> flyAtlas() {
    std::string body;
    for (int i = 0; i < 4; ++i) body += subTexture(frameName("fly01_ucus", i), i * 74, 0, 72, 60);
    for (int i = 0; i < 2; ++i) body += subTexture(frameName("fly01_placed", i), i * 74, 62, 72, 60);
    body += subTexture("fly01_captured", 0, 124, 50, 40);
    return atlasOf(body);
}

std::shared_ptr<display::TextureAtlas> frogAtlas(int turnFrames) {
    std::string body;
    // Sixteen frames to a row: frame 17 sits at x 102, y 122. The default 31 take two rows and end
    // at y 242, above the eating frames at 260; more than 32 would overlap them.
    for (int i = 0; i < turnFrames; ++i) body += subTexture(frameName("upside", i), (i % 16) * 102, (i / 16) * 122, 100, 120);
    for (int i = 0; i < 10; ++i) body += subTexture(frameName("toeat", i), i * 102, 260, 100, 120);
    body += subTexture("bottomside", 0, 400, 236, 90);
    return atlasOf(body);
}

}  // namespace chartest
