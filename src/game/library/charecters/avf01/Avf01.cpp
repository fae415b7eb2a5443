/*
 * Runs one prey fly through sleep, flight and, at times, a rest on a landing place. born() picks
 * the target, speed and easing, update() flies the leg they describe, and its end leads to sleep,
 * to landing or to a new leg. The `full` flags of the places are shared by the flies through the
 * part record, while landedPlace_ remembers the one this fly must give back.
 */
#include "game/library/charecters/avf01/Avf01.hpp"

#include "game/SoundList.hpp"
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "game/core/play/PlacePoint.hpp"
#include "tarnkit/utilities/Math2.hpp"

Avf01::Avf01(CGameScreenLevelLayer& game, std::shared_ptr<display::TextureAtlas> flyAtlas_)
    : HuntChar(game), gameLayer(&game), flyAtlas(std::move(flyAtlas_)) {
    setBirthGap(RandomIntGap(15, 100));
    flyingMc = addClip(flyAtlas.get(), "fly01_ucus", 20);
    landedMc = addClip(flyAtlas.get(), "fly01_placed", 20);
    landedMc->setVisible(false);
}

// Life begins asleep, with a first wait of 15 to 99.
void Avf01::start() { dead(); }

void Avf01::target(const FlyingTarget& value) {
    // Facing compares the target with where the fly stands now, so the fly must be placed before
    // it is given a target.
    faceToward(value.x, *flyingMc);
    target_ = value;
    // flyLeg() times the leg by t, so a new target has to start the count again.
    t = 0;
}

PlacePoint* Avf01::place(int index) const {
    if (!gameLayer->gameData) return nullptr;
    auto& places = gameLayer->gameData->placePoints;
    if (index < 0 || index >= int(places.size())) return nullptr;
    return &places[std::size_t(index)];
}

void Avf01::freeLandedPlace() {
    if (PlacePoint* sat = place(landedPlace_)) sat->full = false;
    // Forgetting the index keeps a second call from freeing a place that another fly has taken
    // since.
    landedPlace_ = -1;
}

void Avf01::born() {
    // Once the part is won no fly is born again; it is asked again every update.
    if (gameLayer->completed) return;
    // A fly caught on its place kept it taken while it slept. Only the place it really
    // sat on is freed: a fly caught on its way to a place holds none.
    freeLandedPlace();
    // This comes before the target is chosen, because getDirectTarget() leaves out the line drawn
    // here.
    placeOnBornLine();

    std::optional<FlyingTarget> landing;
    if (landable && Math2::randomIntRange(0, 1) == 1) landing = gameLayer->getFreePlaceTarget();
    target(landing ? *landing : getDirectTarget());

    // Clears the scale of the last life. A target above y 500 may then shrink the fly to between
    // 0.85 and 1, and a landing place overrides both with its own scale. Facing survives, since it
    // is kept on the flying clip and not on the fly.
    setScale(1);
    if (target_.y < 500 && Math2::getRandomBoolean()) setScale(Math2::randomNumberRange(0.85, 1));
    const PlacePoint* destination = target_.toLand ? place(target_.landIndex) : nullptr;
    if (destination) {
        speed = landingSpeed.getASpeed();
        easing = EaseMove::easeQuadOut;
        setScale(destination->zscale);
    } else {
        speed = directFlyingSpeed.getASpeed();
        easing = EaseMove::linearTween;
    }

    landedMc->stop();
    landedMc->setVisible(false);
    flyingMc->setVisible(true);
    flyingMc->play();
    liveMode = LiveModes::FLYING;
    t = 0;
    setVisible(true);
    playFx(SoundList::FX_FLY_01_VIZZ, 0);
}

void Avf01::update() {
    if (liveMode == LiveModes::FLYING || liveMode == LiveModes::ESCAPING) {
        if (flyLeg(target_.x, target_.y, speed, easing)) {
            if (!target_.toLand) {
                // Returning here skips the count below, so the sleep starts at t = 0.
                dead();
                return;
            }
            const PlacePoint* destination = place(target_.landIndex);
            if (!destination || destination->full) {
                // Another fly sat down first: turn away to either line.
                target(getDirectTarget(true));
                easing = EaseMove::easeQuadOut;
                speed = directFlyingSpeed.getASpeed();
                return;
            }
            arrive();
        }
    } else {
        // A landed fly comes through here too, but sleepStep() acts only on sleepers, so it sits
        // until it is scared or caught.
        sleepStep();
    }
    ++t;
}

// update() has already checked that the place exists and is free. It is marked full only now, so
// two flies can be heading for one place and the first to arrive gets it.
void Avf01::arrive() {
    liveMode = LiveModes::LANDED;
    landedPlace_ = target_.landIndex;
    place(landedPlace_)->full = true;
    flyingMc->stop();
    flyingMc->setVisible(false);
    landedMc->play();
    landedMc->setVisible(true);
    t = 0;
}

void Avf01::dead() {
    stopSound(SoundList::FX_FLY_01_VIZZ);
    placeOnLine(bornPlaceIndex);
    fallAsleep();
}

void Avf01::toEscape() {
    if (liveMode == LiveModes::SLEEPING) return;
    if (liveMode == LiveModes::LANDED) freeLandedPlace();
    // Must run before the mode changes, since it tells a first scare by the mode not yet being
    // ESCAPING. A further scare plays no sound but still draws a new target and speed.
    firstScare(SoundList::FX_FLY_01_VIZZ, SoundList::FX_FLY_01_ESCAPE);
    liveMode = LiveModes::ESCAPING;
    easing = EaseMove::circEaseOut;
    target(getDirectTarget(true));
    speed = escapingSpeed.getASpeed();
}

bool Avf01::canCatchMe() { return liveMode != LiveModes::ESCAPING; }

// The worth depends on the mode at the moment of asking: a fly caught in flight gives 35, but
// asked after dead() it would give 30.
int Avf01::mark() const { return liveMode == LiveModes::FLYING ? 35 : 30; }

std::shared_ptr<display::Texture> Avf01::getCapturedTexture() { return pictureOf(flyAtlas.get(), "fly01_captured"); }
