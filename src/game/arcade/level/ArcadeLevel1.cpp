/*
 * Runs one arcade game, from the tap that aims the tongue to the change of stage. A loop pass
 * moves a shot tongue, tests it against prey and then bees, and runs the updates. The score goes
 * to the story manager, whose STAGE_END sends the current characters away; the last one to leave
 * the holder makes onRemovedFly build the next stage. The contact tests, the sending away and the
 * stage builder share the lists hunts and hunters, so a character has to be out of its list when
 * its removal is reported.
 */
#include "game/arcade/level/ArcadeLevel1.hpp"

#include <cmath>

#include <algorithm>
#include <array>
#include <climits>
#include <unordered_map>

#include "KLG.hpp"
#include "assets/AssetsENUM.hpp"
#include "console.hpp"
#include "data/account/AccountProxy.hpp"
#include "game/arcade/core/display/IArcadePlayMenu.hpp"
#include "game/arcade/level/ArcadeLevelData.hpp"
#include "game/arcade/level/stage/StageStoryManager.hpp"
#include "game/arcade/level/stage/StoryEvent.hpp"
#include "game/arcade/library/ArcadeHuntChar.hpp"
#include "game/arcade/library/ArcadeHunterChar.hpp"
#include "game/arcade/library/arcadefrog/ArcadeFrog.hpp"
#include "game/bonus/Bonus.hpp"
#include "game/com/VisualEffector.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "game/core/play/StageClock.hpp"
#include "platform/display/Stage.hpp"
#include "sys/Config.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"
#include "tarnkit/man/soundmanager/TKSoundManager.hpp"
#include "tarnkit/math/Geo.hpp"

namespace {
// The aim is written with this value of π.
constexpr double PI = 3.14159265;
constexpr double TWO_PI = 6.283185307179586;
// Half the side of the catch box about the tap point.
constexpr double CATCH_HALF = 38;
// The head's turn clip: its highest aiming frame.
constexpr int TURN_FRAME_CAP = 30;
constexpr int NON_STOP_POINTS = 20;
// Two catches count as non-stop within this many milliseconds of each other.
constexpr long long NON_STOP_MS = 950;

// The backgrounds an arcade game can be played on.
const std::array<std::string, 5> kBackgrounds = {AssetsENUM::L1BG, AssetsENUM::L2BG, AssetsENUM::L3BG, AssetsENUM::L5BG,
                                                  AssetsENUM::L6BG};

// Tells every member of the ending stage to leave, each while it is still in its list.
// The members are taken before the first leaves: should the last one's removal build the
// next stage at once, the new characters are not told to leave.
template <class T>
void tellEachToLeave(const std::vector<std::shared_ptr<T>>& members, const std::vector<std::shared_ptr<T>>& list) {
    for (const auto& member : members) {
        if (std::find(list.begin(), list.end(), member) != list.end()) member->goAndRemove();
    }
}
}  // namespace

// ---- set-up ---------------------------------------------------------------------------

ArcadeLevel1::ArcadeLevel1(std::string backgroundName_, const ArcadeCharacterFactory& characters)
    : backgroundName(std::move(backgroundName_)), characters_(characters) {
    accountProxy = KLG::getProxy<AccountProxy>(AccountProxy::NAME);
    gameData = std::make_shared<ArcadeLevelData>();

    buildLayers();

    const auto& assets = KLG::assetMan();
    // Without an asset manager the game is still set up, only with no atlases and no background
    // picture.
    if (assets) {
        frogAtlas = assets->getTextureAtlas(AssetsENUM::FROG);
        flyAtlas = assets->getTextureAtlas(AssetsENUM::BUGSP1);
        playCoreAtlas = assets->getTextureAtlas(AssetsENUM::PLAYCORE);
    }

    std::shared_ptr<display::Texture> backPicture;
    const auto known = std::find(kBackgrounds.begin(), kBackgrounds.end(), backgroundName);
    if (known == kBackgrounds.end()) {
        console("no arcade background \"" + backgroundName + "\"", *this);
    } else if (assets) {
        backPicture = assets->getTexture(kBackgrounds[std::size_t(known - kBackgrounds.begin())]);
    }
    auto backdrop = std::make_shared<display::Image>(backPicture);
    backdrop->setBlendMode(display::BlendMode::None);
    playLayer->addChild(backdrop);
    Config::setToScreen(*this);
    sceneEffector = std::make_shared<VisualEffector>(this);
    fxLayer->addChild(sceneEffector);

    buildTongue();
    frog = std::make_shared<ArcadeFrog>(frogAtlas, *this);
    placeFrog(frog);

    attackSpeed = frog->attactSpeed;
    startOnFirstArrival();
}

ArcadeLevel1::~ArcadeLevel1() = default;

void ArcadeLevel1::start() {
    // A second call must not build a second story manager and holder.
    if (started_) return;
    started_ = true;
    frog->addsToJuggler();
    listen();
    storyMan = std::make_shared<StageStoryManager>(*this);
    endStageListener_ = storyMan->addEventListener(StoryEvent::STAGE_END, [this](display::Event& event) {
        if (const auto* stageEnd = dynamic_cast<const StoryEvent*>(&event)) onEndStage(stageEnd->index);
    });
    // Holder and listener are ready before initStory builds the first stage, since removals from
    // this holder are what bring on each later one.
    flysHolder = std::make_shared<display::Sprite>();
    flysHolder->setTouchable(false);
    removedListener_ = flysHolder->addEventListener("removed", [this](display::Event& event) { onRemovedFly(event); });
    playLayer->addChild(flysHolder);
    initStory(storyMan->getStoryStage(0));
    if (const auto& sounds = KLG::soundMan()) sounds->playAmbience(getAmbianceSound(backgroundName), true);
    // The flag drops to 0 and is saved whether or not a menu was there to show the tutorial.
    if (accountProxy && accountProxy->data().firstArcadeTuto == 1) {
        pause();
        if (const auto menu = playMenu.lock()) menu->openTutorial();
        accountProxy->data().firstArcadeTuto = 0;
        accountProxy->saveTutorialSetting();
    }
}

void ArcadeLevel1::pause() { pausePlay(); }

void ArcadeLevel1::resume() {
    listen();
    dummyHit->setVisible(false);
    setTangueLength(0);
    setTouchable(true);
    // Twice, as the HUD's resume always did: playing a playing clip changes nothing.
    ArcadeGameScreenGameLayer::resume();
    ArcadeGameScreenGameLayer::resume();
}

void ArcadeLevel1::dispose() {
    // First the listeners that could build a stage on a layer being taken apart.
    if (storyMan && endStageListener_) storyMan->removeEventListener(StoryEvent::STAGE_END, endStageListener_);
    if (flysHolder && removedListener_) flysHolder->removeEventListener("removed", removedListener_);
    // Zeroed handles make a repeated dispose skip both removals.
    endStageListener_ = removedListener_ = 0;
    disposeScene();
    hunts.clear();
    hunters.clear();
    GameLayer::dispose();
}

// ---- aiming -----------------------------------------------------------------------------

void ArcadeLevel1::onTouch(const display::TouchEvent& event) {
    const display::Touch* touch = event.getTouch(*this);
    // Taps are dropped while a shot is out or the frog is stunned, and a touch counts only when it
    // ends.
    if (!touch || shoted || frogStunned() || touch->phase != display::TouchPhase::Ended) return;
    const display::Point tap = touch->getLocation(*this);
    const display::Point head = gameData->headPosition;
    if (tap.y > head.y) return;
    targetShotX = tap.x;
    targetShotY = tap.y;
    // A tap at (200, 100) gives a square from (162, 62) to (238, 138).
    targetArea = {tap.x - CATCH_HALF, tap.y - CATCH_HALF, 2 * CATCH_HALF, 2 * CATCH_HALF};
    targetShotWidth = std::hypot(tap.x - head.x, tap.y - head.y);
    // The sum can pass a half turn and is then folded back by a full one. A tap with the head's x
    // and a smaller y gives π/2 from atan2, so 3π/2 here, and ends at -π/2.
    double r = PI + std::atan2(head.y - tap.y, head.x - tap.x);
    if (r > M_PI) r -= TWO_PI;
    if (r <= -M_PI) r += TWO_PI;
    tangue->setRotation(r);
    dummyHit->setRotation(r);
    if (frog->liveMode != LiveModes::STAND) frog->setStand();
    if (r > -PI && r < 0 && frog->turnMotionMC) {
        const int frames = frog->turnMotionMC->numFrames();
        // Turns the angle into a frame, highest for aims to the left. With 35 frames, r = -3.1
        // gives 35, which is cut to 30; r = -π/2 gives 35 - 17 = 18; r = -0.1 gives 35 - 33 = 2.
        int frame = frames - int(std::floor(frames * (-PI - r) / -PI));
        frame = std::min(frame, TURN_FRAME_CAP);
        // An atlas with fewer turn frames shows its last.
        frog->turnMotionMC->setCurrentFrame(std::clamp(frame, 0, std::max(frames - 1, 0)));
    }
    dummyHit->setVisible(true);
    shoted = true;
    // seekCheckForHuntContact honours targetArea only while toHome is false.
    toHome = false;
    t = 0;
    comboCount = 0;
    frog->shot();
}

// ---- the pass ---------------------------------------------------------------------------

long long ArcadeLevel1::clockMs() const { return (long long)StageClock::milliseconds(*this); }

void ArcadeLevel1::loop() {
    ++t;
    if (shoted) {
        // On a pass where the tongue turns at its far end or arrives home, the contact tests and
        // the updates are both skipped.
        switch (moveTongue()) {
            case TongueStep::TurnedAtFarEnd:
                removedOneShot = 0;
                return;
            case TongueStep::Home:
                return;
            case TongueStep::Moving:
                break;
        }
        seekCheckForHuntContact();
        seekCheckForHunterContact();
    }
    updates.run();
}

// ---- contacts ---------------------------------------------------------------------------

void ArcadeLevel1::seekCheckForHuntContact() {
    // Prey appended during the test (split pieces, fruit) are met from the next pass on.
    const std::size_t total = hunts.size();
    for (std::size_t i = 0; i < total && i < hunts.size(); ++i) {
        // A copy of the pointer keeps the prey alive if the catch takes it out of the list.
        const auto prey = hunts[i];
        const display::Rectangle box = prey->getBounds(this);
        if (!box.intersects(dummyHit->getBounds(this))) continue;
        if (!toHome && box.intersects(targetArea)) {
            if (prey->canCatchMe()) {
                catchHunt(prey);
                return;
            }
            // Prey in the target area that refuses is passed over, so another one overlapping it
            // can still be caught in this pass.
            continue;
        }
        // Touched outside the target area or on the way home: the prey flees and the run of
        // non-stop catches is broken. With the super tongue it can be caught as if aimed at.
        if (!superTangueEnabled) {
            nonStopCount = 0;
            prey->toEscape();
            return;
        }
        if (prey->canCatchMe()) {
            catchHunt(prey);
            return;
        }
    }
}

void ArcadeLevel1::seekCheckForHunterContact() { seekBees(hunters); }

// A bee warded off by a potion also ends the super modes.
void ArcadeLevel1::beeWardedOff() { endSuperModes(); }

// ---- catching and scoring ---------------------------------------------------------------

void ArcadeLevel1::awardCatch(double x, double y, bool risked) {
    const long long now = clockMs();
    // After a long pause, catches at 5000, 5900 and 6800 ms count 0, 1 and 2, so the third is the
    // first to earn the extra points. A gap of exactly 950 starts again at 0.
    nonStopCount = now - lastHitTime < NON_STOP_MS ? nonStopCount + 1 : 0;
    lastHitTime = now;
    if (nonStopCount > 1) {
        sceneEffector->showNonStopHit(NON_STOP_POINTS, x, risked ? y - 40 : y + 40);
        addScore(NON_STOP_POINTS);
    }
}

void ArcadeLevel1::scoreWon() {
    if (!storyMan) return;
    // The manager gets the HUD's whole score, not the points just won; without a HUD it is told
    // nothing.
    if (const std::optional<int> score = shownScore()) storyMan->score(*score);
}

void ArcadeLevel1::removeOneLife(const display::Point& position) {
    // The counter passes at 0 and 1 and blocks at 2, so at most two lives go before it is cleared,
    // which loop does when the tongue turns at its far end.
    if (removedOneShot > 1) return;
    ++removedOneShot;
    endSuperModes();
    if (const auto menu = playMenu.lock()) menu->lifeCount(menu->lifeCount() - 1);
    if (sceneEffector) sceneEffector->removeLife(position.x, position.y);
}

// ---- stages -----------------------------------------------------------------------------

void ArcadeLevel1::onEndStage(int index) {
    // Stored before anyone leaves, as the last removal can build the next stage from it at once.
    inStoryIndex = index;
    startNewStory();
}

void ArcadeLevel1::startNewStory() {
    // Both copies are taken before the first call: if the last prey's removal built a new stage, a
    // later copy of hunters would hold the new bees and send them off.
    const auto prey = hunts;
    const auto bees = hunters;
    tellEachToLeave(prey, hunts);
    tellEachToLeave(bees, hunters);
}

void ArcadeLevel1::onRemovedFly(const display::Event& event) {
    const display::DisplayObject* removed = event.targetObject();
    const std::string name = removed ? std::string(removed->className()) : std::string("object");
    console("[object " + name + "] has been removed from flyholder", *this);
    // Until both lists are empty, a removal is only logged.
    if (hunts.empty() && hunters.empty() && storyMan) initStory(storyMan->getStoryStage(inStoryIndex));
}

void ArcadeLevel1::initStory(const StoryStage& stage) {
    console("** new story has been started ** ", *this);
    hunts.clear();
    for (const StoryStage::Column& column : StoryStage::kPrey) {
        const StoryStageParams& entry = stage.params(column.kind);
        if (entry.count <= 0) continue;
        // The gap is drawn once for the whole row here, while for bees it is drawn in each call of
        // the maker below.
        if (!addRow(*this, characters_, hunts, column.kind, entry.count, RandomIntGap(entry.minGab, entry.maxGap)))
            console("no arcade character of kind " + std::string(column.name) + " is built yet", *this);
    }
    hunters.clear();
    const StoryStageParams& bees = stage.arcadeHunter01;
    if (bees.count > 0 && !characters_.bee) console("no arcade bee is built yet", *this);
    if (characters_.bee) {
        addMembers(hunters, bees.count,
                   [&] { return characters_.bee(*this, flyAtlas, RandomIntGap(bees.minGab, bees.maxGap)); });
    }
    // Counts prey only; bees are not part of the total.
    huntTotal = int(hunts.size());
}
