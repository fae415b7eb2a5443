/*
 * Runs the dragonfly through sleeping, crossing, attacking and fleeing, with liveMode choosing the
 * branch of each update. A crossing or escape follows the curve in flight, whose time mt counts
 * updates, while chase() steers from the present position and takes only mt and duration from it.
 * dedectHuntFly starts an attack by storing a weak quarry; chase() ends it by calling dead() off
 * screen, or toEscape() after a catch or a lost quarry. Both of these drop the quarry and set the
 * counters back to 0.
 */
#include "game/library/charecters/hunts/dragonfly/DragonFly.hpp"

#include <algorithm>
#include <cmath>

#include "game/SoundList.hpp"
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "game/core/play/StageClock.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "tarnkit/math/Geo.hpp"
#include "tarnkit/utilities/Math2.hpp"

namespace {
constexpr double kAheadMin = 100;
constexpr double kAheadMax = 400;
constexpr double kHeightRange = 300;
}  // namespace

DragonFly::DragonFly(CGameScreenLevelLayer& game, std::shared_ptr<display::TextureAtlas> flyAtlas_, RandomIntGap birthGab)
    : HuntChar(game), gameLayer(&game), flyAtlas(std::move(flyAtlas_)) {
    setBirthGap(birthGab);
    huntedFlyHolder = std::make_shared<display::Sprite>();
    huntedFlyHolder->setY(45);
    huntedFlyHolder->setTouchable(false);
    addChild(huntedFlyHolder);
    flyingMc = addClip(flyAtlas.get(), "dragonflyflying", 25);
    dead();
}

void DragonFly::target(const FlyingTarget& value) {
    faceToward(value.x, *this);
    // The offset is taken from the flight's start, so startFrom must run first: a start of 100 and
    // a target of 700 give 600. During a chase the offset is rewritten but not used for the move.
    flight.desX = value.x - flight.startX;
    flight.desY = value.y - flight.startY;
    target_ = value;
}

std::shared_ptr<HuntChar> DragonFly::targetFly() const { return targetFly_.lock(); }

double DragonFly::clockMs() const { return StageClock::milliseconds(*gameLayer); }

void DragonFly::born() {
    placeOnBornLine();
    flight.startFrom(x(), y());
    target(getDirectTarget());
    moveAmlitude = Math2::randomIntRange(40, 150);
    onY = y();
    flight.duration = directFlyingDuration.getRndValue();
    flight.easing = EaseMove::linearTween;
    flyingMc->stop();
    flyingMc->play();
    flyingMc->setVisible(true);
    setVisible(true);
    t = 0;
    flight.mt = 0;
    bonusName.clear();
    playFx(SoundList::FX_DRAGONFLY, 0);
    liveMode = LiveModes::FLYING;
}

void DragonFly::update() {
    if (liveMode == LiveModes::FLYING || liveMode == LiveModes::ESCAPING) {
        const display::Point p = flight.position();
        setX(p.x);
        onY = p.y;
        // onY keeps the height on the curve and the bob is added on top, so it does not build up.
        // One full swing takes 300 × 2π, about 1885 ms, and reaches moveAmlitude to each side.
        setY(std::cos(clockMs() / 300) * moveAmlitude + onY);
        // Arrival is tested on x only; a flight whose time is up has arrived too, since a
        // carried picture below the body moves the box off the point.
        const display::Rectangle box = Geo::contractRectangle(getBounds(parent()), 85);
        if ((target_.x >= box.x && target_.x <= box.right()) || flight.timeUp()) {
            dead();
            return;
        }
    }
    // An attack begun here goes straight into the chase branch below, in the same update.
    if (liveMode == LiveModes::FLYING) dedectHuntFly();
    if (liveMode == LiveModes::ATTACK) {
        chase();
        // chase() may have ended in dead() or toEscape(); leaving now keeps the counters they set
        // to 0.
        if (liveMode != LiveModes::ATTACK) return;
    } else if (liveMode == LiveModes::SLEEPING) {
        if (sleepStep()) return;
    }
    flight.mt += 1;
    ++t;
}

bool DragonFly::quarryFlying(const std::shared_ptr<HuntChar>& quarry) const {
    if (!quarry) return false;
    const auto& hunts = gameLayer->hunts;
    // The weak pointer shows only that the prey still exists; the list shows whether it is still
    // in play.
    if (std::find(hunts.begin(), hunts.end(), quarry) == hunts.end()) return false;
    return quarry->liveMode == LiveModes::FLYING;
}

void DragonFly::chase() {
    if (!gameLayer->displayArea.intersects(getBounds(gameLayer))) {
        dead();
        return;
    }
    const auto quarry = targetFly_.lock();
    if (!quarryFlying(quarry)) {
        toEscape();
        return;
    }
    // Aimed afresh each update, half the prey's width above its y: a width of 60 gives 30.
    target(FlyingTarget(quarry->x(), quarry->y() - targetFlyP));
    // The share of the remaining way stops at 1: a chase that runs long lands on the prey
    // rather than swinging past it.
    const double share = std::min(flight.mt / flight.duration, 1.0);
    // The share applies to the gap still left, so at mt 8 of 80 the dragonfly closes a tenth of it
    // in this update.
    setX(x() + (target_.x - x()) * share);
    setY(y() + (target_.y - y()) * share);
    if (!arrivedAt(target_.x, target_.y)) return;
    if (const auto picture = quarry->getCapturedTexture()) huntedFlyHolder->addChild(std::make_shared<display::Image>(picture));
    quarry->dead();
    toEscape();
}

void DragonFly::dedectHuntFly() {
    if (!gameLayer->displayArea.containsRect(getBounds(gameLayer))) return;
    const auto& hunts = gameLayer->hunts;
    const std::size_t count = hunts.size();
    for (std::size_t i = 0; i < count && i < hunts.size(); ++i) {
        const auto& prey = hunts[i];
        if (prey->liveMode != LiveModes::FLYING || dynamic_cast<const DragonFly*>(prey.get())) continue;
        if (std::abs(prey->y() - y()) > kHeightRange) continue;
        // Negative when the prey is behind. Facing left at x 500, a prey at 300 is 200 ahead and
        // qualifies; one at 450 is only 50 ahead and does not.
        const double ahead = direction == "left" ? x() - prey->x() : prey->x() - x();
        if (ahead < kAheadMin || ahead > kAheadMax) continue;
        // The loop does not stop at a match: the last fitting prey in the list becomes the quarry,
        // and this test makes the sounds change only once.
        if (liveMode != LiveModes::ATTACK) {
            stopSound(SoundList::FX_DRAGONFLY);
            playFx(SoundList::FX_DRAGONFLY_ATTACK, 0);
        }
        liveMode = LiveModes::ATTACK;
        targetFly_ = prey;
        targetFlyP = prey->width() / 2;
        flight.duration = kChaseDuration;
        flight.mt = 0;
    }
}

void DragonFly::dead() {
    stopSound(SoundList::FX_DRAGONFLY);
    flight.mt = 0;
    t = 0;
    huntedFlyHolder->removeChildren(true);
    targetFly_.reset();
    fallAsleep();
}

void DragonFly::toEscape() {
    if (liveMode == LiveModes::SLEEPING || liveMode == LiveModes::ESCAPING || liveMode.empty()) return;
    firstScare(SoundList::FX_DRAGONFLY, SoundList::FX_DRAGONFLY_ESCAPE);
    liveMode = LiveModes::ESCAPING;
    targetFly_.reset();
    flight.easing = EaseMove::circEaseOut;
    flight.startFrom(x(), y());
    // The escape starts at the present height, bob included, so with the bob gone it leaves
    // without a jump.
    moveAmlitude = 0;
    target(getDirectTarget(true));
    flyingMc->stop();
    flyingMc->play();
    flyingMc->setVisible(true);
    flight.duration = escapingDuration.getRndValue();
    flight.mt = 0;
    t = 0;
}

bool DragonFly::canCatchMe() { return liveMode == LiveModes::FLYING || liveMode == LiveModes::ATTACK; }

std::shared_ptr<display::Texture> DragonFly::getCapturedTexture() { return pictureOf(flyAtlas.get(), "dragonfly_dead"); }
