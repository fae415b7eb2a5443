#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"

#include <cmath>

#include "api/ApiNotificationList.hpp"
#include "console.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "game/library/charecters/IHolderMember.hpp"
#include "game/library/charecters/hunters/HunterCharecter.hpp"
#include "runtime/man/CallBackParamVO.hpp"
#include "runtime/man/api/ApiManager.hpp"
#include "sendState.hpp"
#include "tarnkit/utilities/Math2.hpp"

namespace {
// The aim rules are written with these two values of π and π/2.
constexpr double PI = 3.14159265;
constexpr double HALF_PI = 1.57079633;

double hypotenuse(double adjacent, double angle) {
    const double opposite = std::tan(angle) * adjacent;
    return std::sqrt(opposite * opposite + adjacent * adjacent);
}
}  // namespace

bool CGameScreenLevelLayer::checkRisk() {
    const display::Rectangle riskBox{targetArea.x - 175, targetArea.y - 175, 350, 350};
    for (const auto& bee : hunters) {
        if (bee->liveMode == LiveModes::FLYING && bee->getBounds(this).intersects(riskBox)) return true;
    }
    return false;
}

std::optional<FlyingTarget> CGameScreenLevelLayer::getFreePlaceTarget() {
    if (!gameData) return std::nullopt;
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

void CGameScreenLevelLayer::calculateAimBox(const display::Rectangle& visibleArea, double aimMargin) {
    const display::Point head = gameData ? gameData->headPosition : display::Point{};
    brA = visibleArea.width + visibleArea.x - head.x;
    bbB = visibleArea.height - 15 + visibleArea.y - head.y;
    blA = head.x - aimMargin;
    ubB = head.y - visibleArea.y;
    bLimitBeginRad = std::atan2(bbB, brA);
    bLimitEndRad = PI - std::atan2(bbB, blA);
    uLimitBeginRad = std::atan2(ubB, blA);
    uLimitEndRad = PI - std::atan2(ubB, brA);
}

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
    const double r = HALF_PI - rad;
    const display::Point head = gameData ? gameData->headPosition : display::Point{};
    targetShotX = head.x - std::sin(r) * targetShotWidth;
    targetShotY = head.y - std::cos(r) * targetShotWidth;
}

void CGameScreenLevelLayer::cutRightSide(double rad) { bottomMaxLength = hypotenuse(brA, rad); }
void CGameScreenLevelLayer::cutBottom(double rad) { bottomMaxLength = hypotenuse(bbB, HALF_PI - rad); }
void CGameScreenLevelLayer::cutLeftSide(double rad) { bottomMaxLength = hypotenuse(blA, PI - rad); }
void CGameScreenLevelLayer::cutUpLeft(double rad) { upperMaxLength = hypotenuse(blA, rad); }
void CGameScreenLevelLayer::cutUpUp(double rad) { upperMaxLength = hypotenuse(ubB, HALF_PI - rad); }
void CGameScreenLevelLayer::cutUpRight(double rad) { upperMaxLength = hypotenuse(brA, PI - rad); }

void CGameScreenLevelLayer::makeFrogStupor(int duration) {
    (void)duration;
    if (targetForce) targetForce->setVisible(false);
}

void CGameScreenLevelLayer::resume() {
    if (!flysHolder) return;
    for (int i = flysHolder->numChildren() - 1; i >= 0; --i) {
        const auto child = flysHolder->getChildAt(i);
        if (auto* member = dynamic_cast<IHolderMember*>(child.get())) member->resume();
    }
}

void CGameScreenLevelLayer::enableSuperTangue() {
    superTangueEnabled = true;
    if (!playCoreAtlas) return;
    showPicture(tangueLine, playCoreAtlas->getTexture("frogTangueSuper"));
    showPicture(dummyHitImg, playCoreAtlas->getTexture("tangueHitterSuper"));
}

bool CGameScreenLevelLayer::showsAdvertAtStart(int levelNumber, int partNumber) {
    if (levelNumber == 0) return partNumber == 5;
    if (levelNumber >= 1 && levelNumber <= 5) return partNumber == 1 || partNumber == 4 || partNumber == 7;
    return false;
}

void CGameScreenLevelLayer::started() {
    if (!gameData || !showsAdvertAtStart(gameData->levelNumber, gameData->partNumber)) return;
    // When the advert has arrived and shows, the part pauses under it.
    ApiManager::instance()->pushState(
        ApiNotificationList::ADMOB_SHOW_FULSCREEN,
        CallBackParamVO([](const std::vector<std::any>& params) { sendState(std::any_cast<std::string>(params.at(0))); },
                        {std::string("pause")}));
}

void CGameScreenLevelLayer::showPicture(const std::shared_ptr<display::Image>& image,
                                        std::shared_ptr<display::Texture> picture) const {
    if (!picture) {
        console("a picture of the play-core atlas is missing", *this);
        return;
    }
    if (image) image->setTexture(std::move(picture));
}
