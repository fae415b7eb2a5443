/*
 * Builds a story part from a record and a roster, then runs it as touches and passes of the loop.
 * A moved touch arms a pull, and its release fixes the target area and sets `shoted`. From then on
 * `loop` moves the tongue and tests contacts until the tongue's state ends the shot. Touch and
 * loop share `shoted`, `toHome`, `t`, `comboCount` and `targetArea`, so a change to one of these
 * affects both. The HUD is held weakly, and the score and potion calls go through it.
 */
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"

#include <cmath>

#include <algorithm>
#include <array>
#include <climits>
#include <unordered_map>

#include "KLG.hpp"
#include "api/ApiNotificationList.hpp"
#include "assets/AssetsENUM.hpp"
#include "console.hpp"
#include "game/bonus/Bonus.hpp"
#include "game/bonus/spidercity/BonusCitySpiderEmitter.hpp"
#include "game/bonus/spidercity/SpiderParticle.hpp"
#include "game/com/VisualEffector.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "game/library/charecters/HuntChar.hpp"
#include "game/library/charecters/IHolderMember.hpp"
#include "game/library/charecters/frogs/GreenFrog.hpp"
#include "game/library/charecters/hunters/HunterCharecter.hpp"
#include "game/playmenu/PlayGameMenuClassic.hpp"
#include "game/playmenu/comonents/InGameControlVC.hpp"
#include "platform/display/Stage.hpp"
#include "sys/Config.hpp"
#include "tarnkit/gen/drawer/ShapeDrawer.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"
#include "tarnkit/man/soundmanager/TKSoundManager.hpp"
#include "tarnkit/math/Geo.hpp"
#include "runtime/man/CallBackParamVO.hpp"
#include "runtime/man/api/ApiManager.hpp"
#include "sendState.hpp"
#include "tarnkit/utilities/Math2.hpp"

namespace {
// The aim rules are written with these two values of π and π/2.
constexpr double PI = 3.14159265;
constexpr double HALF_PI = 1.57079633;

// The pictures a roster chooses from, by its Background and FrogPicture.
const std::array<std::string, 6> kBackgrounds = {AssetsENUM::L1BG, AssetsENUM::L2BG, AssetsENUM::L3BG,
                                                  AssetsENUM::L4BG, AssetsENUM::L5BG, AssetsENUM::L6BG};
// The dark frog has the green frog's picture names.
const std::array<std::string, 2> kFrogs = {AssetsENUM::FROG, AssetsENUM::FROGDARK};


// Length of a ray from the head to a side `adjacent` units away, with `angle` measured from that
// side's perpendicular. The tangent is squared, so its sign does not matter. With a distance of
// 300 and a tangent of 0.75 the opposite leg is 225 and the result 375. Near a right angle the
// result grows without bound, which is why the callers change sides at the box's corners.
double hypotenuse(double adjacent, double angle) {
    const double opposite = std::tan(angle) * adjacent;
    return std::sqrt(opposite * opposite + adjacent * adjacent);
}
}  // namespace

const TonguePlayLayer::LoopNumbers& CGameScreenLevelLayer::storyNumbers() {
    static const LoopNumbers numbers{.turnBackFrames = 50, .riskReach = 175, .riskPoints = riskPoint};
    return numbers;
}

bool CGameScreenLevelLayer::checkRisk() const { return riskAmong(hunters); }

std::optional<FlyingTarget> CGameScreenLevelLayer::getFreePlaceTarget() {
    if (!gameData) return std::nullopt;
    // Holds indices into `placePoints`, not the places themselves. With places 0, 2 and 3 free,
    // drawing entry 1 gives place 2, and the target carries that 2 so that the lander can find its
    // record.
    std::vector<int> free;
    const auto& places = gameData->placePoints;
    for (int i = 0; i < int(places.size()); ++i) {
        if (!places[std::size_t(i)].full) free.push_back(i);
    }
    if (free.empty()) return std::nullopt;
    const int index = free[std::size_t(Math2::randomIntRange(0, double(free.size()) - 1))];
    const PlacePoint& place = places[std::size_t(index)];
    return FlyingTarget(place.x, place.y, true, index);
}

// Distances are measured from the head and come out positive while it lies inside the box.
// `aimMargin` is an x coordinate, so a head at 568 with a margin of 20 gives 548 to the left edge.
// The bottom edge is raised by 15 units.
void CGameScreenLevelLayer::calculateAimBox(const display::Rectangle& visibleArea, double aimMargin) {
    const display::Point head = gameData ? gameData->headPosition : display::Point{};
    brA = visibleArea.width + visibleArea.x - head.x;
    bbB = visibleArea.height - 15 + visibleArea.y - head.y;
    blA = head.x - aimMargin;
    ubB = head.y - visibleArea.y;
    // Angles run clockwise from the right because y grows downward, so these two point at the
    // bottom right and bottom left corners. With 600 to the right, 500 to the left and 200 down,
    // the bottom side spans about 0.32 to 2.76.
    bLimitBeginRad = std::atan2(bbB, brA);
    bLimitEndRad = PI - std::atan2(bbB, blA);
    // The upper limits are compared with the pull's angle too, though the shot flies the opposite
    // way. The top left corner therefore comes first: with 400 up, 500 left and 600 right, the top
    // spans about 0.67 to 2.55.
    uLimitBeginRad = std::atan2(ubB, blA);
    uLimitEndRad = PI - std::atan2(ubB, brA);
}

// Expects a rotation from 0 to π, which `onTouch` ensures by keeping the finger at or below the
// head. With no pull line the pull counts as 0, and the shot point falls on the head.
void CGameScreenLevelLayer::calculateAndCheckLimtes() {
    const double rad = rubber ? rubber->rotation() : 0;
    const double pull = rubberLine ? rubberLine->width() : 0;
    if (rad < bLimitBeginRad) {
        cutRightSide(rad);
    } else if (rad <= bLimitEndRad) {
        cutBottom(rad);
    } else {
        cutLeftSide(rad);
    }
    if (rad < uLimitBeginRad) {
        cutUpLeft(rad);
    } else if (rad <= uLimitEndRad) {
        cutUpUp(rad);
    } else {
        cutUpRight(rad);
    }
    // A pull past the aim box's edge shoots past the opposite edge, in proportion.
    targetShotWidth = bottomMaxLength > 0 ? pull * upperMaxLength / bottomMaxLength : 0;
    // Turns the angle so that sine gives the horizontal part and cosine the vertical one;
    // subtracting both puts the point opposite the pull. For a pull of 100 straight down, with
    // limits of 200 below and 400 above, the shot is 200 long and ends 200 above the head.
    const double r = HALF_PI - rad;
    const display::Point head = gameData ? gameData->headPosition : display::Point{};
    targetShotX = head.x - std::sin(r) * targetShotWidth;
    targetShotY = head.y - std::cos(r) * targetShotWidth;
}

void CGameScreenLevelLayer::cutRightSide(double rad) { bottomMaxLength = hypotenuse(brA, rad); }
// The bottom's perpendicular is the vertical, so the angle is taken from π/2. The side cuts
// measure from the horizontal instead.
void CGameScreenLevelLayer::cutBottom(double rad) { bottomMaxLength = hypotenuse(bbB, HALF_PI - rad); }
void CGameScreenLevelLayer::cutLeftSide(double rad) { bottomMaxLength = hypotenuse(blA, PI - rad); }
// A pull to the right shoots to the left, so a small pull angle is measured against the left
// distance here, while `cutRightSide` uses the right one for the same angle.
void CGameScreenLevelLayer::cutUpLeft(double rad) { upperMaxLength = hypotenuse(blA, rad); }
void CGameScreenLevelLayer::cutUpUp(double rad) { upperMaxLength = hypotenuse(ubB, HALF_PI - rad); }
void CGameScreenLevelLayer::cutUpRight(double rad) { upperMaxLength = hypotenuse(brA, PI - rad); }

// The null tests let a part made by the default constructor, which has none of these pictures, be
// resumed as well.
void CGameScreenLevelLayer::resume() {
    listen();
    if (dummyHit) dummyHit->setVisible(false);
    if (cannon) cannon->setVisible(false);
    if (rubber) rubber->setVisible(false);
    setTangueLength(0);
    setTouchable(true);
    resumeHolder();
}

// Both numbers count from 0: (0, 5) is the sixth part of the first chapter and (2, 4) the fifth
// part of the third. A chapter index outside 0 to 5 gives false.
bool CGameScreenLevelLayer::showsAdvertAtStart(int levelNumber, int partNumber) {
    if (levelNumber == 0) return partNumber == 5;
    if (levelNumber >= 1 && levelNumber <= 5) return partNumber == 1 || partNumber == 4 || partNumber == 7;
    return false;
}

// The word is wrapped in a std::string because the callback's any_cast asks for exactly that type;
// a bare literal would be stored as a character pointer and make the cast throw.
void CGameScreenLevelLayer::started() {
    if (!gameData || !showsAdvertAtStart(gameData->levelNumber, gameData->partNumber)) return;
    // When the advert has arrived and shows, the part pauses under it.
    ApiManager::instance()->pushState(
        ApiNotificationList::ADMOB_SHOW_FULSCREEN,
        CallBackParamVO([](const std::vector<std::any>& params) { sendState(std::any_cast<std::string>(params.at(0))); },
                        {std::string("pause")}));
}

FrogBase* CGameScreenLevelLayer::tongueFrog() const { return frog.get(); }

// ---- set-up ---------------------------------------------------------------------------

CGameScreenLevelLayer::CGameScreenLevelLayer(std::shared_ptr<CGamePartData> record, PartRoster roster,
                                             const CharacterFactory& characters)
    : TonguePlayLayer(storyNumbers()), roster_(std::move(roster)) {
    // The order of these steps matters. The record and the atlases come before the objects that
    // read them, the frog before `initCalculates` copies its speed, and the prey before the gold
    // flies, which join the same list. The record must not be null, since `initHelpers` reads the
    // head's position from it untested.
    gameData = std::move(record);
    buildLayers();
    initResources();
    initScene();
    initHelpers();
    initHunts(characters);
    initBonusEmitter(characters);
    initHunters(characters);
    initCalculates();
    startOnFirstArrival();
}

CGameScreenLevelLayer::~CGameScreenLevelLayer() = default;

void CGameScreenLevelLayer::initResources() {
    const auto& assets = KLG::assetMan();
    if (!assets) return;
    // The enum's value is used directly as the array index, so the order of `kFrogs` must follow
    // the enum. The same holds for `kBackgrounds`.
    frogAtlas = assets->getTextureAtlas(kFrogs[std::size_t(roster_.frogAtlas)]);
    flyAtlas = assets->getTextureAtlas(AssetsENUM::BUGSP1);
    playCoreAtlas = assets->getTextureAtlas(AssetsENUM::PLAYCORE);
}

void CGameScreenLevelLayer::initScene() {
    const auto& assets = KLG::assetMan();
    auto background = std::make_shared<display::Image>(assets ? assets->getTexture(kBackgrounds[std::size_t(roster_.background)]) : nullptr);
    background->setBlendMode(display::BlendMode::None);
    playLayer->addChild(background);
    Config::setToScreen(*this);
    if (roster_.decoration) {
        const auto atlas = assets ? assets->getTextureAtlas(AssetsENUM::TURTLE_CHAR) : nullptr;
        turtleChar = std::make_shared<display::MovieClip>(
            atlas ? atlas->getTextures("turtleloop") : std::vector<std::shared_ptr<display::Texture>>{}, 12);
        turtleChar->setLoop(true);
        turtleChar->setScaleX(roster_.decoration->scaleX);
        turtleChar->setX(roster_.decoration->x);
        turtleChar->setY(roster_.decoration->y);
        playLayer->addChild(turtleChar);
    }
    sceneEffector = std::make_shared<VisualEffector>(this);
    fxLayer->addChild(sceneEffector);
}

void CGameScreenLevelLayer::initHelpers() {
    buildTongue();
    frog = std::make_shared<GreenFrog>(frogAtlas, *this);
    frog->attactSpeed = roster_.tongueSpeed;
    placeFrog(frog);

    const display::Point head = gameData->headPosition;

    rubber = std::make_shared<display::Sprite>();
    rubber->setVisible(false);
    rubber->setTouchable(false);
    // The holder sits on the head, so its rotation alone aims the pull line and the line's width
    // alone sets the pull's length.
    rubber->setX(head.x);
    rubber->setY(head.y);
    rubberLine = std::make_shared<display::Image>(playCoreAtlas ? playCoreAtlas->getTexture("rubberline") : nullptr);
    rubber->addChild(rubberLine);
    playLayer->addChild(rubber);

    // The marker's texture is the part's own; it goes with the marker.
    cannon = centredImage(display::Texture::fromBitmap(ShapeDrawer::getCircle(0, 50, 0.4), "cannon"));
    cannon->setX(head.x);
    cannon->setY(head.y);
    cannon->setVisible(false);
    cannon->setTouchable(false);
    playLayer->addChild(cannon);
}

void CGameScreenLevelLayer::initHunts(const CharacterFactory& characters) {
    flysHolder = std::make_shared<display::Sprite>();
    flysHolder->setTouchable(false);
    playLayer->addChild(flysHolder);
    hunts.clear();
    // A row that cannot be built is logged and passed over; the part goes on with the other rows.
    for (const PreyRow& row : roster_.prey) {
        if (!addRow(*this, characters, hunts, row.kind, row.count, row.gap))
            console("no character is built for a prey row of kind " + std::to_string(int(row.kind)), *this);
    }
    // The indices count through `hunts` across the rows: after a first row of 3 characters, index
    // 3 is the first of the second row. An index outside the list is ignored. Gold flies are not
    // in the list yet at this point.
    for (int index : roster_.landable) {
        if (index >= 0 && index < int(hunts.size())) hunts[std::size_t(index)]->landable = true;
    }
}

void CGameScreenLevelLayer::initBonusEmitter(const CharacterFactory& characters) {
    // A part has either the spider emitter or gold flies: this branch returns before the gold
    // flies are considered.
    if (roster_.bonusSource == BonusSource::SpiderEmitter) {
        auto emitter = std::make_shared<BonusCitySpiderEmitter>(this, RandomIntGap(20, 500));
        bonusHolderEmitter = emitter;
        playLayer->addChild(emitter);
        // The per-frame list keeps only a weak pointer, so its entry does not hold the emitter
        // alive and does nothing once the emitter is gone.
        std::weak_ptr<BonusCitySpiderEmitter> weak = emitter;
        updates.add([weak] {
            if (auto e = weak.lock()) e->update();
        });
        return;
    }
    if (roster_.goldFlies <= 0) return;
    // Gold flies are appended to `hunts`, so the ordinary prey test catches them, after the prey
    // rows in test order.
    if (!addRow(*this, characters, hunts, PreyKind::GoldFly, roster_.goldFlies, RandomIntGap(200, 1200)))
        console("no gold fly is built yet: the part has no bonus carrier", *this);
}

void CGameScreenLevelLayer::initHunters(const CharacterFactory& characters) {
    hunters.clear();
    if (roster_.bees <= 0) return;
    if (!characters.bee) {
        console("no bee is built yet: the part has no bees", *this);
        return;
    }
    // The bees draw from the fly atlas, so `initResources` must have run before this.
    addMembers(hunters, roster_.bees, [&] { return characters.bee(*this, flyAtlas, roster_.beeGap); });
}

void CGameScreenLevelLayer::initCalculates() {
    attackSpeed = frog->attactSpeed;
    calculateAimBox(displayArea, roster_.aimMargin);
}

// ---- start, pause, resume -------------------------------------------------------------

void CGameScreenLevelLayer::start() {
    // Being added to the stage a second time must not start the characters, the ambience or the
    // clip again.
    if (started_) return;
    started_ = true;
    eachMemberLastFirst([](IHolderMember& m) {
        m.start();
        m.addToJugler();
    });
    if (roster_.ambienceAtStart && gameData && KLG::soundMan()) {
        KLG::soundMan()->playAmbience(gameData->ambianceSound, true);
    }
    if (turtleChar) {
        // The clip advances only while it is on the stage's animation clock; without a stage it is
        // not added.
        if (display::Stage* onStage = stage()) onStage->juggler().add(turtleChar);
        turtleChar->setCurrentFrame(0);
        turtleChar->play();
    }
    frog->addsToJuggler();
    // Listening comes last, so no touch or frame reaches the part before its characters and frog
    // have been started.
    listen();
}

void CGameScreenLevelLayer::pause() { pausePlay(); }

// `touchBegan` is left alone. A finger still down when the stupor ends shows the marker again on
// its next move, and its release shoots.
void CGameScreenLevelLayer::makeFrogStupor(int duration) {
    if (targetForce) targetForce->setVisible(false);
    if (cannon) cannon->setVisible(false);
    if (rubber) rubber->setVisible(false);
    TonguePlayLayer::makeFrogStupor(duration);
}

// ---- aiming and shooting --------------------------------------------------------------

void CGameScreenLevelLayer::onTouch(const display::TouchEvent& event) {
    const display::Touch* touch = event.getTouch(*this);
    // While a shot is in flight or the frog is stunned, touches are dropped, so the pull and the
    // target area keep their values.
    if (!touch || shoted || frogStunned()) return;
    const display::Point head = gameData->headPosition;
    if (touch->phase == display::TouchPhase::Moved) {
        // Only a move arms the pull, so a tap without any move does not shoot.
        touchBegan = true;
        cannon->setVisible(true);
        rubber->setVisible(true);
        display::Point finger = touch->getLocation(*this);
        finger.y = std::max(finger.y, head.y);  // a pull never points upward
        cannon->setX(finger.x);
        cannon->setY(finger.y);
        // With the finger 300 to the right of the head and 400 below it, the line is 500 long and
        // turned by about 0.93. As `dy` is not negative, the angle stays between 0 and π.
        const double dx = finger.x - head.x, dy = finger.y - head.y;
        rubberLine->setWidth(std::sqrt(dx * dx + dy * dy));
        rubber->setRotation(std::atan2(dy, dx));
        const double theta = rubber->rotation();
        if (theta < PI && frog->turnMotionMC) {
            const int frames = frog->turnMotionMC->numFrames();
            // Picks the frame of the head's turn by the pull's angle, from the last frame at the
            // right to the first at the left. With 20 frames, an angle of 1 gives 13; an angle of
            // 0 would give 20 and is held to 19.
            frog->turnMotionMC->setCurrentFrame(std::min(frames - 1, int(frames * (PI - theta) / PI)));
        }
        if (targetForce) {
            calculateAndCheckLimtes();
            targetForce->setX(targetShotX);
            targetForce->setY(targetShotY);
            targetForce->setVisible(true);
        }
    } else if (touch->phase == display::TouchPhase::Ended && touchBegan) {
        if (targetForce) targetForce->setVisible(false);
        // Needed even though the preview calculates on each move: without a preview, nothing has
        // worked out the shot point yet.
        calculateAndCheckLimtes();
        // `targetxw` must stay half of `targetw` and `targeth` to keep the box centred. A shot at
        // (400, 200) gives a box from (350, 150) to (450, 250).
        targetArea = {targetShotX - targetxw, targetShotY - targetxw, double(targetw), double(targeth)};
        // Half a turn is added because the tongue flies opposite to the pull.
        tangue->setRotation(PI + rubber->rotation());
        dummyHit->setRotation(PI + rubber->rotation());
        dummyHit->setVisible(true);
        cannon->setVisible(false);
        rubber->setVisible(false);
        // From here `loop` moves the tongue and `onTouch` ignores touches. The pass counter and
        // the combo start again with each shot.
        shoted = true;
        toHome = false;
        t = 0;
        comboCount = 0;
        touchBegan = false;
        frog->shot();
    }
}

// ---- the pass -------------------------------------------------------------------------

void CGameScreenLevelLayer::loop() {
    // Counted before the tongue moves, so the first pass after a release works with 1.
    ++t;
    // The tongue moves before the tests, so contacts are judged at its new position. A pass that
    // returns early also skips the per-frame list.
    if (shoted) {
        // At the far end and at home the pass ends with the step.
        if (moveTongue() != TongueStep::Moving) return;
        // The order matters when the tip meets a bee and a prey in the same pass: the first test
        // acts before the second one looks.
        if (roster_.contactOrder == ContactOrder::BeesFirst) {
            seekCheckForHunterContact();
            seekCheckForHuntContact();
        } else {
            seekCheckForHuntContact();
            seekCheckForHunterContact();
        }
        if (bonusHolderEmitter) seekCheckForBonusContact();
    }
    updates.run();
}

// ---- contacts -------------------------------------------------------------------------

void CGameScreenLevelLayer::seekCheckForHunterContact() { seekBees(hunters); }

void CGameScreenLevelLayer::seekCheckForHuntContact() {
    for (std::size_t i = 0; i < hunts.size(); ++i) {
        // The copied pointer keeps the character alive until the branch is done, even if catching
        // it takes it out of the list.
        const auto prey = hunts[i];
        if (!prey->getBounds(this).intersects(dummyHit->getBounds(this))) continue;
        // The super tongue catches on the way out and on the way home, wherever it touches. An
        // ordinary tongue catches only on the way out, and only a prey that also overlaps the
        // target area; one touched elsewhere or on the way home is sent fleeing.
        if (superTangueEnabled && prey->canCatchMe()) {
            catchHunt(prey);
        } else if (toHome) {
            prey->toEscape();
        } else if (prey->getBounds(this).intersects(targetArea) && prey->canCatchMe()) {
            catchHunt(prey);
        } else {
            prey->toEscape();
        }
        // One contact is handled in a pass. The first touched prey in list order ends the search,
        // even when it was not caught.
        return;
    }
}

// Every spider of the emitter is tested in each pass, the ones after a caught spider too.
void CGameScreenLevelLayer::seekCheckForBonusContact() {
    auto* emitter = dynamic_cast<BonusCitySpiderEmitter*>(bonusHolderEmitter.get());
    if (!emitter) return;
    for (const auto& spider : emitter->spiders()) {
        // Spiders not currently shown in the emitter and those already escaping are passed over.
        if (spider->parent() != emitter || spider->toEscape()) continue;
        const display::Rectangle box = spider->getBounds(this);
        if (!box.intersects(dummyHit->getBounds(this))) continue;
        // Unlike prey, a spider can also be caught on the way home, and the super tongue does not
        // widen the area: overlapping the target area is what decides.
        if (box.intersects(targetArea)) {
            catchSpider(spider);
        } else {
            spider->toEscape(true);
        }
    }
}

// ---- catching -------------------------------------------------------------------------

void CGameScreenLevelLayer::catchSpider(const std::shared_ptr<SpiderParticle>& spider) {
    ++comboCount;
    // Position, picture, bonus and mark are all read before the spider is handed back to the
    // emitter at the end.
    const double x = spider->x(), y = spider->y();
    // Centred on its own size: the scale then keeps it centred on the tip.
    auto picture = centredImage(spider->getCapturedTexture());
    picture->setScale(spider->scaleX());
    carryInTip(std::move(picture));
    // The super tongue flies on after a catch, so one shot can take several and raise the combo.
    if (!superTangueEnabled) turnHome();
    caught = true;
    const std::string id = spider->bonusName;
    // A spider gives either its bonus or its points, not both; the combo is scored in either case.
    if (!id.empty()) {
        takeBonus(id, x, y);
    } else {
        addScore(spider->mark());
        sceneEffector->addScoreFx(spider->mark(), x, y);
    }
    scoreCombo(x, y);
    if (auto* emitter = dynamic_cast<BonusCitySpiderEmitter*>(bonusHolderEmitter.get())) emitter->removeSpider(spider);
}

std::optional<int> CGameScreenLevelLayer::shownScore() const { return scoreOf(playMenu); }

void CGameScreenLevelLayer::showScore(int value) { showScoreOn(playMenu, value); }

void CGameScreenLevelLayer::addPotion(const std::string& id) {
    // Without a HUD or its control the potion is dropped.
    if (const auto menu = playMenu.lock(); menu && menu->playControl) menu->playControl->addPotion(id);
}

bool CGameScreenLevelLayer::spendPotion(const std::string& id) {
    const auto menu = playMenu.lock();
    // Gives false when the HUD is gone, so the caller sees that nothing was spent.
    return menu && menu->playControl && menu->playControl->removePotion(id);
}

// ---- the aim preview ------------------------------------------------------------------

void CGameScreenLevelLayer::enableTargetForce() {
    // An earlier preview is removed first, so enabling twice leaves a single one. The new one
    // stays hidden until a pull moves.
    if (targetForce) targetForce->removeFromParent(true);
    targetForce = centredImage(playCoreAtlas ? playCoreAtlas->getTexture("targetforce") : nullptr);
    targetForce->setVisible(false);
    guideLayer->addChild(targetForce);
}

void CGameScreenLevelLayer::disableTargetForce() {
    if (!targetForce) return;
    targetForce->removeFromParent(true);
    // `onTouch` and `makeFrogStupor` test this pointer, so clearing it turns the preview off while
    // shooting goes on working.
    targetForce.reset();
}

// ---- disposal -------------------------------------------------------------------------

void CGameScreenLevelLayer::dispose() {
    if (turtleChar) {
        turtleChar->removeFromParent(true);  // also takes it off the animation clock
        turtleChar.reset();
    }
    disposeScene();
    // The characters are released only after `disposeScene`, so they still exist while the scene
    // is taken down.
    hunts.clear();
    hunters.clear();
    targetForce.reset();
    GameLayer::dispose();
}
