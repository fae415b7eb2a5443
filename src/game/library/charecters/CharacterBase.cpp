/*
 * Gives a character its timing, its places and its clips, tied together by a few shared fields.
 * The layer's list calls update(), where t is measured against bornTime while asleep and against
 * the leg's length in flight. placeOnBornLine() records the birth line that getDirectTarget()
 * later leaves out. Clips must be made through addClip(), because the clock, pause, resume and
 * dispose reach them through that one list.
 */
#include "game/library/charecters/CharacterBase.hpp"

#include <cmath>

#include "KLG.hpp"
#include "console.hpp"
#include "game/core/display/screenlayer/GameLayer.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "game/library/charecters/motion/FrameFlight.hpp"
#include "platform/display/Stage.hpp"
#include "tarnkit/man/soundmanager/TKSoundManager.hpp"
#include "tarnkit/math/Geo.hpp"
#include "tarnkit/utilities/Math2.hpp"

CharacterBase::CharacterBase(GameLayer& layer) : layer_(&layer) { setTouchable(false); }

void CharacterBase::addToJugler() {
    display::Stage* onStage = layer_->stage();
    if (!onStage) onStage = stage();
    if (!onStage) return;
    for (const auto& clip : clips_) onStage->juggler().add(clip);
}

void CharacterBase::pause() {
    for (const auto& clip : clips_) clip->pause();
}

// A hidden clip stays as it is, so where a character has one clip for flying and one for sitting,
// only the one in view runs again.
void CharacterBase::resume() {
    for (const auto& clip : clips_)
        if (clip->visible()) clip->play();
}

void CharacterBase::dispose() {
    if (isDisposed()) return;
    console("dispose", *this);
    // The step goes first, so the layer cannot run update() on a character whose clips are being
    // released. Each clip then leaves its clock before it is disposed, and the list is emptied
    // before the container goes.
    leaveUpdates();
    for (const auto& clip : clips_) {
        if (tween::Juggler* clock = clip->juggler()) clock->remove(clip);
        removeChild(clip, true);
    }
    clips_.clear();
    display::Sprite::dispose();
}

void CharacterBase::joinUpdates() {
    if (layer_->updates.contains(step_)) return;
    // The list holds only a weak reference and so does not keep the character alive, while the
    // lock inside the step does so until update() returns, even if the character removes itself
    // there. sharedFromThis() needs a shared owner, so this cannot be called from a constructor.
    std::weak_ptr<DisplayObject> self = sharedFromThis();
    step_ = layer_->updates.add([self, this] {
        if (const auto held = self.lock()) update();
    });
}

void CharacterBase::leaveUpdates() {
    layer_->updates.remove(step_);
    step_ = {};
}

bool CharacterBase::inUpdates() const { return layer_->updates.contains(step_); }

void CharacterBase::setBirthGap(RandomIntGap gap, GapDraw draw) {
    birthGab_ = gap;
    gapDraw_ = draw;
}

int CharacterBase::drawBornTime() const {
    if (gapDraw_ == GapDraw::Inclusive) return Math2::randomIntRange(birthGab_.min, birthGab_.max);
    return birthGab_.getRndValue();
}

void CharacterBase::fallAsleep(bool hide) {
    t = 0;
    liveMode = LiveModes::SLEEPING;
    if (hide) setVisible(false);
    bornTime = drawBornTime();
}

// With bornTime 15, the updates that find t from 0 to 15 wait and the one that finds 16 calls
// born(). True means born() was called, not that the mode changed: a kind may decline and be asked
// again at the next update, as t stays above the limit.
bool CharacterBase::sleepStep() {
    if (liveMode != LiveModes::SLEEPING || t <= bornTime || spawnLines().empty()) return false;
    born();
    return true;
}

const std::vector<Line>& CharacterBase::spawnLines() const {
    // The result is a reference, so the empty list has to outlive the call.
    static const std::vector<Line> none;
    return layer_->gameData ? layer_->gameData->flyBornPlaces : none;
}

// Needs at least one line: with none the range would run from 0 to -1, so callers test for that
// first.
int CharacterBase::drawSpawnLine() const {
    return Math2::randomIntRange(0, double(spawnLines().size()) - 1);
}

display::Point CharacterBase::pointOnLine(int index) const {
    const auto& lines = spawnLines();
    if (index < 0 || index >= int(lines.size())) return {x(), y()};
    const Line& line = lines[std::size_t(index)];
    // x and y are drawn independently. A level or upright line gives a point on itself, but one
    // from (0, 0) to (100, 50) can give (100, 0), anywhere in the box it spans.
    const double px = Math2::randomIntRange(line.beginX, line.endX);
    const double py = Math2::randomIntRange(line.beginY, line.endY);
    return {px, py};
}

void CharacterBase::placeOnLine(int index) {
    const display::Point p = pointOnLine(index);
    setX(p.x);
    setY(p.y);
}

void CharacterBase::placeOnBornLine() {
    if (spawnLines().empty()) return;
    bornPlaceIndex = drawSpawnLine();
    placeOnLine(bornPlaceIndex);
}

FlyingTarget CharacterBase::getDirectTarget(bool inculudeBornPlace) const {
    const int n = int(spawnLines().size());
    if (n == 0) return FlyingTarget(x(), y());
    const int index = inculudeBornPlace ? Math2::randomIntRange(0, n - 1) : Math2::exculudeRandomInt(0, n - 1, bornPlaceIndex);
    const display::Point p = pointOnLine(index);
    return FlyingTarget(p.x, p.y);
}

FreeTarget CharacterBase::getDirectOutTarget() const {
    const FlyingTarget p = getDirectTarget(true);
    FreeTarget point(p.x, p.y);
    point.toOut = true;
    return point;
}

void CharacterBase::faceToward(double targetX, display::DisplayObject& turned) {
    // The size is taken without its sign, so a clip at -0.85 turned right becomes 0.85 and keeps
    // its scale.
    const double size = std::abs(turned.scaleX());
    if (targetX > x()) {
        turned.setScaleX(size);
        direction = "right";
    } else if (targetX < x()) {
        turned.setScaleX(-size);
        direction = "left";
    }
}

bool CharacterBase::arrivedAt(double targetX, double targetY) const {
    // A character 100 wide and 60 high arrives once the target is within 7.5 units sideways and
    // 4.5 up or down of the centre of its bounds.
    return Geo::contractRectangle(getBounds(parent()), 85).containsPoint(targetX, targetY);
}

// Moves first, then tests the new position. It reads t but does not advance it: the caller counts
// the update, and must set t to 0 when a new leg begins.
bool CharacterBase::flyLeg(double targetX, double targetY, double speed, EaseMove::Function easing) {
    FrameFlight::step(*this, targetX, targetY, t, speed, easing);
    return arrivedAt(targetX, targetY) || FrameFlight::timeUp(t, speed);
}

std::shared_ptr<display::MovieClip> CharacterBase::addClip(const display::TextureAtlas* atlas, std::string_view prefix,
                                                           double fps) {
    std::vector<std::shared_ptr<display::Texture>> frames;
    if (atlas) frames = atlas->getTextures(prefix);
    if (frames.empty()) console("no frames \"" + std::string(prefix) + "\" in the character's atlas", *this);
    // The clip is made even without frames, so callers never get a null pointer. It is not on the
    // clock yet; addToJugler() or showClip() puts it there.
    auto clip = std::make_shared<display::MovieClip>(std::move(frames), fps);
    clip->setPivotX(std::floor(clip->width() / 2));
    clip->setPivotY(std::floor(clip->height() / 2));
    clip->stop();
    clip->setTouchable(false);
    addChild(clip);
    clips_.push_back(clip);
    return clip;
}

std::shared_ptr<display::Texture> CharacterBase::pictureOf(const display::TextureAtlas* atlas,
                                                           const std::string& name) const {
    auto picture = atlas ? atlas->getTexture(name) : nullptr;
    if (!picture) console("no picture \"" + name + "\" in the character's atlas", *this);
    return picture;
}

void CharacterBase::showClip(const std::shared_ptr<display::MovieClip>& shown,
                             const std::shared_ptr<display::MovieClip>& hidden) {
    hidden->stop();
    hidden->setVisible(false);
    if (tween::Juggler* clock = hidden->juggler()) clock->remove(hidden);
    shown->setVisible(true);
    // Stopping before playing is what takes the clip back to its first frame. The visible flags
    // set here also decide which clip resume() starts.
    shown->stop();
    shown->play();
    if (display::Stage* onStage = layer_->stage()) onStage->juggler().add(shown);
}

void CharacterBase::playFx(const std::string& url, int loopAmount) {
    if (const auto& sounds = KLG::soundMan()) sounds->playFx(url, loopAmount);
}

void CharacterBase::stopSound(const std::string& url) {
    if (const auto& sounds = KLG::soundMan()) sounds->stopSound(url);
}
