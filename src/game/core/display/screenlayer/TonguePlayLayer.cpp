/*
 * Carries a tongue shot out to its target and home again, settles what the tip catches or is stung
 * by, and pauses or takes down the scene. A shot is driven from outside: the target values are set
 * and t is advanced by the caller, and moveTongue then takes one step from the present position.
 * The steps share t, the tongue length and the flags shoted, toHome and caught. Score changes all
 * pass through changeScore, which does nothing without a HUD. buildLayers must run before
 * buildTongue, placeFrog or any shot, and no shot may be stepped after disposeScene, because
 * gameData is then empty.
 */
#include "game/core/display/screenlayer/TonguePlayLayer.hpp"

#include <cmath>

#include <algorithm>
#include <climits>
#include <unordered_map>

#include "console.hpp"
#include "game/bonus/Bonus.hpp"
#include "game/com/VisualEffector.hpp"
#include "game/library/charecters/HuntChar.hpp"
#include "game/library/charecters/IHolderMember.hpp"
#include "game/library/charecters/frogs/FrogBase.hpp"
#include "game/library/charecters/hunters/HunterCharecter.hpp"
#include "tarnkit/math/Geo.hpp"

std::shared_ptr<display::Image> TonguePlayLayer::centredImage(std::shared_ptr<display::Texture> picture) {
    auto image = std::make_shared<display::Image>(std::move(picture));
    // The pivot is rounded down to whole units: a picture 25 wide gets 12, not 12.5.
    image->setPivotX(std::floor(image->width() / 2));
    image->setPivotY(std::floor(image->height() / 2));
    return image;
}

// ---- set-up ---------------------------------------------------------------------------

void TonguePlayLayer::buildLayers() {
    playLayer = std::make_shared<display::Sprite>();
    fxLayer = std::make_shared<display::Sprite>();
    guideLayer = std::make_shared<display::Sprite>();
    addChild(playLayer);
    addChild(fxLayer);
    addChild(guideLayer);
    // Null until this point, and eased() calls it unchecked.
    easeMover = &EaseMove::easeQuadOut;
}

void TonguePlayLayer::buildTongue() {
    const display::Point head = gameData->headPosition;
    tangue = std::make_shared<display::Sprite>();
    tangueLine = std::make_shared<display::Image>(playCoreAtlas ? playCoreAtlas->getTexture("frogTangue") : nullptr);
    tangue->addChild(tangueLine);
    // The pivot is half the strip's height, so the tongue grows from the head along its middle
    // line.
    tangue->setPivotY(std::floor(tangue->height() / 2));
    tangue->setX(head.x);
    tangue->setY(head.y);
    setTangueLength(0);
    playLayer->addChild(tangue);

    dummyHit = std::make_shared<display::Sprite>();
    dummyHitImg = centredImage(playCoreAtlas ? playCoreAtlas->getTexture("tangueHitter") : nullptr);
    // A placeholder, so that carryInTip has a picture to remove at the first catch.
    catchFlyImg = centredImage(playCoreAtlas ? playCoreAtlas->getTexture("tangueHitter") : nullptr);
    catchFlyImg->setVisible(false);
    dummyHit->addChild(dummyHitImg);
    dummyHit->addChild(catchFlyImg);
    dummyHit->setVisible(false);
    dummyHit->setX(head.x);
    dummyHit->setY(head.y);
    playLayer->addChild(dummyHit);
}

// Children are drawn in the order they are added, so calling this after buildTongue puts the frog
// over the tongue, and calling it before puts it under.
void TonguePlayLayer::placeFrog(const std::shared_ptr<FrogBase>& frog) {
    frog->setX(gameData->frogLocation.x);
    frog->setY(gameData->frogLocation.y);
    frog->setTouchable(false);
    playLayer->addChild(frog);
}

void TonguePlayLayer::startOnFirstArrival() {
    addedListener_ = addEventListener("addedToStage", [this](display::Event&) {
        // Removed before start() runs, so that leaving the stage and coming back does not start
        // play again. The cleared id tells disposeScene that there is nothing left to remove.
        removeEventListener("addedToStage", addedListener_);
        addedListener_ = 0;
        start();
    });
}

// ---- the shot -------------------------------------------------------------------------

double TonguePlayLayer::eased(double from, double change, double duration) const {
    // Example: with t at 30 when the duration drops from 60 to 10, min gives 10, progress is
    // complete and the next step lands exactly on the target.
    return easeMover(std::min(double(t), duration), from, change, duration);
}

void TonguePlayLayer::setTangueLength(double length) {
    tangueWidth_ = length;
    if (tangueLine) tangueLine->setWidth(length);
}

// Each step eases over the distance that is still left, not over the whole path, so the movement
// compounds. With a quadratic ease-out, t = 5 of 10 covers three quarters of what remains at that
// pass, and t = 0 moves nothing. Neither t nor shoted is checked here, so call it only while a
// shot is out.
TonguePlayLayer::TongueStep TonguePlayLayer::moveTongue() {
    const double turnBackFrames = numbers_.turnBackFrames;
    // The offsets left are taken before the move.
    const double dx = targetShotX - dummyHit->x();
    const double dy = targetShotY - dummyHit->y();
    const double dw = targetShotWidth - tangueWidth_;
    const double d = attackSpeed;
    dummyHit->setX(eased(dummyHit->x(), dx, d));
    dummyHit->setY(eased(dummyHit->y(), dy, d));
    setTangueLength(eased(tangueWidth_, dw, d));
    if (!toHome) {
        // dw is the length that was missing before this step, so the turn comes one pass after the
        // tongue is within 1 of its target. A target length under 1 turns at once.
        if (dw < 1) {
            turnHome();
            return TongueStep::TurnedAtFarEnd;
        }
        return TongueStep::Moving;
    }
    const FrogBase* frog = tongueFrog();
    // An empty clip must be passed over: clamp would otherwise get an upper bound of -1, below its
    // lower bound.
    if (const auto clip = frog ? frog->turnMotionMC : nullptr; clip && clip->numFrames() > 0) {
        const double f = clip->currentFrame();
        // Like the tongue, the head eases from its present frame. From t = turnBackFrames on it is
        // exactly at STAND_FRAME; if the tongue is home sooner, endShot sets the frog's pose
        // instead.
        const int frame = int(easeMover(std::min(double(t), turnBackFrames), f, FrogBase::STAND_FRAME - f, turnBackFrames));
        clip->setCurrentFrame(std::clamp(frame, 0, clip->numFrames() - 1));
    }
    if (tangueWidth_ < 1) {
        endShot();
        return TongueStep::Home;
    }
    return TongueStep::Moving;
}

// Also called by a catch in mid-flight. Resetting t starts the ease afresh from the present
// position, so a catch made on the way home slows the return again.
void TonguePlayLayer::turnHome() {
    toHome = true;
    targetShotX = gameData->headPosition.x;
    targetShotY = gameData->headPosition.y;
    targetShotWidth = 0;
    t = 0;
}

// comboCount and t are left as they are, so whatever begins the next shot has to set them.
void TonguePlayLayer::endShot() {
    toHome = false;
    shoted = false;
    setTangueLength(0);
    dummyHit->setX(gameData->headPosition.x);
    dummyHit->setY(gameData->headPosition.y);
    dummyHit->setRotation(0);
    dummyHit->setVisible(false);
    catchFlyImg->setVisible(false);
    beeProtected = false;
    if (FrogBase* frog = tongueFrog()) {
        // caught is read here and cleared only afterwards; clearing it with the other flags above
        // would make the frog stand after every catch.
        if (caught) {
            frog->toEat();
        } else {
            frog->setStand();
        }
    }
    caught = false;
}

// ---- catching -------------------------------------------------------------------------

void TonguePlayLayer::carryInTip(std::shared_ptr<display::Image> picture) {
    // The old picture must leave the tip before the pointer is overwritten, or it would stay there
    // as a child that nothing here can reach.
    dummyHit->removeChild(catchFlyImg, true);
    catchFlyImg = std::move(picture);
    // The child's rotation adds to the tip's: a tip turned by 0.5 gets a picture turned by -0.5,
    // which shows upright. Set the tip's rotation before calling this.
    catchFlyImg->setRotation(-dummyHit->rotation());
    dummyHit->addChild(catchFlyImg);
}

bool TonguePlayLayer::checkBonus(const HuntChar& prey) {
    const std::string id = prey.bonusName;
    if (id.empty()) return false;
    takeBonus(id, prey.x(), prey.y());
    onBonus = false;
    return true;
}

// An id that the table does not know has no effect but is still announced and logged, and
// checkBonus still counts it as a bonus.
void TonguePlayLayer::takeBonus(const std::string& id, double x, double y) {
    applyBonus(id);
    sceneEffector->showBonusPack(id, x, y);
    console("got a bonus name : " + id, *this);
}

void TonguePlayLayer::applyBonus(const std::string& id) {
    using Effect = void (*)(TonguePlayLayer&, const std::string&);
    // Built once and shared by all layers, so the entries capture nothing and get the layer as an
    // argument. The calls are virtual, so each mode's own override runs.
    static const std::unordered_map<std::string, Effect> effects = {
        {Bonus::BONUS_POTION_BEE, [](TonguePlayLayer& l, const std::string& potion) { l.addPotion(potion); }},
        {Bonus::BONUS_POTION_FLY, [](TonguePlayLayer& l, const std::string& potion) { l.addPotion(potion); }},
        {Bonus::BONUS_SUPERTARGET, [](TonguePlayLayer& l, const std::string&) { l.enableTargetForce(); }},
        {Bonus::BONUS_SUPERSPEED, [](TonguePlayLayer& l, const std::string&) { l.enableSuperSpeed(); }},
        {Bonus::BONUS_SUPERTANGUE, [](TonguePlayLayer& l, const std::string&) { l.enableSuperTangue(); }},
        {Bonus::BONUS_ONELIFE, [](TonguePlayLayer& l, const std::string&) { l.addOneLife(); }},
    };
    if (const auto effect = effects.find(id); effect != effects.end()) effect->second(*this, id);
}

void TonguePlayLayer::catchHunt(const std::shared_ptr<HuntChar>& prey) {
    // The bonus comes first because it can change this same catch: a super tongue won here sets
    // superTangueEnabled before the test below, so the tongue does not turn home.
    const bool bonus = checkBonus(*prey);
    if (FrogBase* frog = tongueFrog()) frog->coughtAfly();
    ++comboCount;
    // The place is taken while the prey is still alive, as the effects below need it and dead()
    // comes last.
    const double x = prey->x(), y = prey->y();
    // The caught image stays in the tip, hidden after the shot, until the next catch:
    // the next shot's hit box still counts it.
    carryInTip(centredImage(prey->getCapturedTexture()));
    if (!superTangueEnabled) turnHome();
    caught = true;
    const int mark = prey->mark();
    // Example for a second catch worth 5 points with the default risk award: 5, then 20 for the
    // combo, then 20 for the risk, 45 in all. Each award is a separate addScore, so scoreWon can
    // run three times for one catch.
    addScore(mark);
    if (!bonus) sceneEffector->addScoreFx(mark, x, y);
    scoreCombo(x, y);
    const bool risked = checkRisk();
    if (risked) {
        sceneEffector->showSuperRisk(numbers_.riskPoints, x, y - 40);
        addScore(numbers_.riskPoints);
    }
    awardCatch(x, y, risked);
    prey->dead();
}

// The award grows with the count: three catches in one shot give 0, 20 and 30, together 50.
void TonguePlayLayer::scoreCombo(double x, double y) {
    if (comboCount <= 1) return;
    sceneEffector->showCombo(comboCount * 10, x, y);
    addScore((long long)comboCount * 10);
}

// ---- score ----------------------------------------------------------------------------

bool TonguePlayLayer::changeScore(long long points) {
    const std::optional<int> now = shownScore();
    if (!now) return false;
    // The sum is made in long long, so it cannot overflow before the clamp: 20 points on INT_MAX -
    // 5 give INT_MAX.
    showScore(int(std::clamp<long long>((long long)*now + points, INT_MIN, INT_MAX)));
    return true;
}

void TonguePlayLayer::addScore(long long points) {
    if (changeScore(points)) scoreWon();
}

void TonguePlayLayer::removeMark(int amount, std::optional<display::Point> point) {
    // Goes to changeScore directly because a penalty must not trigger scoreWon. The amount is
    // widened before the minus sign, since negating INT_MIN as an int would overflow.
    changeScore(-static_cast<long long>(amount));
    showPenaltyMark(amount, point);
}

// ---- the frog and the super modes -----------------------------------------------------

void TonguePlayLayer::makeFrogStupor(int duration) {
    if (FrogBase* frog = tongueFrog()) frog->makeStupor(duration);
}

bool TonguePlayLayer::frogStunned() const {
    const FrogBase* frog = tongueFrog();
    return frog && frog->damaged;
}

void TonguePlayLayer::enableSuperSpeed() {
    superSpeedEnabled = true;
    if (playCoreAtlas) {
        showTonguePictures(playCoreAtlas->getTexture("frogTangueGreen"), playCoreAtlas->getTexture("tangueHitterGreen"));
    }
    attackSpeed = SUPER_SPEED;
}

void TonguePlayLayer::disableSuperSpeed() {
    superSpeedEnabled = false;
    if (playCoreAtlas) {
        showTonguePictures(playCoreAtlas->getTexture("frogTangue"), playCoreAtlas->getTexture("tangueHitter"));
    } else {
        setTangueLength(tangueLength());
    }
    // Without a frog there is no ease to go back to, and attackSpeed keeps its value.
    if (const FrogBase* frog = tongueFrog()) attackSpeed = frog->attactSpeed;
}

void TonguePlayLayer::endSuperModes() {
    // Needed even when only the super tongue was on, because this call also brings back the plain
    // pictures for both modes.
    disableSuperSpeed();
    superTangueEnabled = false;
}

void TonguePlayLayer::enableSuperTangue() {
    superTangueEnabled = true;
    if (playCoreAtlas) {
        showTonguePictures(playCoreAtlas->getTexture("frogTangueSuper"), playCoreAtlas->getTexture("tangueHitterSuper"));
    }
}

bool TonguePlayLayer::wardOffBee() {
    if (!spendPotion(Bonus::BONUS_POTION_BEE)) return false;
    // Stays set until endShot, so one potion covers every bee the tip meets during the rest of the
    // shot.
    beeProtected = true;
    beeWardedOff();
    return true;
}

void TonguePlayLayer::stingFrog(HunterCharecter& bee, const display::Rectangle& tip) {
    const display::Point head = gameData->headPosition;
    bee.sting(Geo::contractRectangle(tip, 50));
    sceneEffector->showShockFx(head.x, head.y - 40);
    // The frog may hold the callback longer than the scene lasts; a weak pointer keeps it from
    // prolonging the effector's life, and the callback does nothing once that is gone.
    std::weak_ptr<VisualEffector> effects = sceneEffector;
    if (FrogBase* frog = tongueFrog()) {
        frog->stungByBee([effects] {
            if (const auto fx = effects.lock()) fx->removeShock();
        });
    }
}

void TonguePlayLayer::showPenaltyMark(int amount, std::optional<display::Point> point) {
    // The checks let a penalty arrive before the scene is built or after disposeScene has dropped
    // gameData; a default point then stands in for the head.
    const display::Point head = gameData ? gameData->headPosition : display::Point{};
    const display::Point at = point ? *point : display::Point{head.x, head.y - 60};
    if (sceneEffector) sceneEffector->removeMark(amount, at.x, at.y);
}

void TonguePlayLayer::showPicture(const std::shared_ptr<display::Image>& image,
                                  std::shared_ptr<display::Texture> picture) const {
    if (!picture) {
        console("a picture of the play-core atlas is missing", *this);
        return;
    }
    if (image) image->setTexture(std::move(picture));
}

void TonguePlayLayer::showTonguePictures(std::shared_ptr<display::Texture> tongue,
                                         std::shared_ptr<display::Texture> tip) {
    showPicture(tangueLine, std::move(tongue));
    showPicture(dummyHitImg, std::move(tip));
    // tangueWidth_ holds the true length, so it is applied again after the texture change rather
    // than read back from the image.
    setTangueLength(tangueWidth_);
}

// ---- listening, pause, disposal -------------------------------------------------------

void TonguePlayLayer::listen() {
    // An id of 0 means not listening, so repeated calls add no second listener and loop() runs
    // once a frame.
    if (!touchListener_) {
        touchListener_ = addEventListener(display::TouchEvent::kType, [this](display::Event& event) {
            if (auto* touch = dynamic_cast<display::TouchEvent*>(&event)) onTouch(*touch);
        });
    }
    if (!frameListener_) frameListener_ = addEventListener("enterFrame", [this](display::Event&) { loop(); });
}

void TonguePlayLayer::stopListening() {
    if (touchListener_) removeEventListener(display::TouchEvent::kType, touchListener_);
    if (frameListener_) removeEventListener("enterFrame", frameListener_);
    touchListener_ = frameListener_ = 0;
}

void TonguePlayLayer::eachMemberLastFirst(const std::function<void(IHolderMember&)>& act) {
    if (!flysHolder) return;
    // Going backwards lets act remove the member it is given without shifting those still to be
    // visited.
    for (int i = flysHolder->numChildren() - 1; i >= 0; --i) {
        const auto child = flysHolder->getChildAt(i);
        if (auto* member = dynamic_cast<IHolderMember*>(child.get())) act(*member);
    }
}

// resumeHolder undoes only the members' pause; the caller must also call listen() and make the
// layer touchable again.
void TonguePlayLayer::pausePlay() {
    stopListening();
    eachMemberLastFirst([](IHolderMember& m) { m.pause(); });
    setTouchable(false);
}

void TonguePlayLayer::resumeHolder() {
    eachMemberLastFirst([](IHolderMember& m) { m.resume(); });
}

// The null and zero checks let it run on a layer that was only partly built.
void TonguePlayLayer::disposeScene() {
    if (addedListener_) removeEventListener("addedToStage", addedListener_);
    addedListener_ = 0;
    gameData.reset();
    if (flysHolder) {
        while (flysHolder->numChildren() > 0) flysHolder->removeChildAt(flysHolder->numChildren() - 1, true);
        flysHolder->removeFromParent(true);
        flysHolder.reset();
    }
    if (FrogBase* frog = tongueFrog()) frog->removeFromParent(true);
    for (auto* layer : {&guideLayer, &fxLayer, &playLayer}) {
        if (*layer) (*layer)->removeFromParent(true);
    }
    stopListening();
    updates.clear();
}
