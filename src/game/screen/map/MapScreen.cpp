#include "game/screen/map/MapScreen.hpp"

#include <cmath>

#include "KLG.hpp"
#include "api/ApiNotificationList.hpp"
#include "console.hpp"
#include "data/map/MapProxy.hpp"
#include "game/SoundList.hpp"
#include "game/screen/map/MapAssetGroup.hpp"
#include "game/screen/map/MapInterfaceLayer.hpp"
#include "game/screen/map/MapSoundGroup.hpp"
#include "game/screen/map/components/MapLevelIslandTM.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TouchEvent.hpp"
#include "runtime/eng/params/OpenGameParamVO.hpp"
#include "runtime/eng/states/ApplicationStates.hpp"
#include "runtime/eng/states/GameStates.hpp"
#include "runtime/man/api/ApiManager.hpp"
#include "sendState.hpp"
#include "sys/Config.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"
#include "tarnkit/man/soundmanager/TKSoundManager.hpp"

namespace {

const std::string kBannerPosition = "topcenter";

void playTapSound() {
    if (const auto& sounds = KLG::soundMan()) sounds->playInterface(SoundList::TAB_01);
}

}  // namespace

MapScreen::MapScreen() {
    sendState(ApplicationStates::ADD_SOUND, std::shared_ptr<GameSoundsGroup>(std::make_shared<MapSoundGroup>()));
    mapProxy = KLG::getProxy<MapProxy>(MapProxy::NAME);
    addEventListener(MapLevelIslandTM::PART_SELECTED, [this](display::Event& event) {
        if (const auto* part = std::any_cast<OpenGameParamVO>(&event.data())) choosePart(*part);
    });
    addEventListener(MapInterfaceLayer::QUIT_SELECTED, [this](display::Event&) { quitToMainMenu(); });
    assetGroup = std::make_shared<MapAssetGroup>();
    groupLoad_.start(*this, assetGroup, [this] { onAssetsLoaded(); });
}

MapScreen::~MapScreen() = default;

void MapScreen::onAssetsLoaded() {
    baseLayer = std::make_shared<ScreenBaseLayer>();
    addChild(baseLayer);
    uiToolsAtlas = KLG::assetMan()->getTextureAtlas(Config::UITOOLS_PFIX);
    interfaceLayer = std::make_shared<MapInterfaceLayer>(uiToolsAtlas, mapProxy);
    addChild(interfaceLayer);
    baseLayer->addChild(std::make_shared<display::Image>(KLG::assetMan()->getTexture(MapAssetGroup::BG)));
    Config::setToScreen(*baseLayer);

    ApiManager::instance()->pushState(ApiNotificationList::ADMOB_SHOW_BANNER, kBannerPosition);
    landHolder = std::make_shared<display::Sprite>();
    baseLayer->addChild(landHolder);
    buildIslands();

    currentLandAt = 0;
    lastX = naviBaseX;
    if (auto first = island(0)) {
        interfaceLayer->init(first->data);
        showIslandInfo(0);
    }
    stripListener_ =
        landHolder->addEventListener(display::TouchEvent::kType, [this](display::Event& event) { onStripTouch(event); });
    dispatchEventWith(ONLOADED);
}

void MapScreen::buildIslands() {
    const double islandSpacing = Config::gameArea.width;
    double firstHeight = 0;
    int index = 0;
    for (const LevelDataVO& level : mapProxy->data().gameMapLevelData) {
        auto land = std::make_shared<MapLevelIslandTM>(
            index, level, KLG::assetMan()->getTexture("mbgffa01/lnd_" + level.name + ".atfsoli"), uiToolsAtlas);
        land->setX(index * islandSpacing);
        if (index == 0)
            firstHeight = land->height();
        else
            land->setY(firstHeight - land->height());  // bottoms in line with the first island
        landHolder->addChild(land);
        ++index;
    }
    // The island shown is centred: the last island's width stands for all of them.
    const double lastWidth = index > 0 ? island(index - 1)->width() : 0;
    naviBaseX = int(std::floor((Config::gameArea.width - lastWidth) / 2));
    landHolder->setX(naviBaseX);
    landHolder->setY(Config::gameArea.height - landHolder->height() - 20);
}

std::shared_ptr<MapLevelIslandTM> MapScreen::island(int index) const {
    if (!landHolder) return nullptr;
    return std::dynamic_pointer_cast<MapLevelIslandTM>(landHolder->getChildAt(index));
}

void MapScreen::onStripTouch(display::Event& event) {
    auto* touchEvent = dynamic_cast<display::TouchEvent*>(&event);
    if (!touchEvent || tweening || !baseLayer) return;
    for (const display::Touch& touch : touchEvent->touches()) {
        if (!touch.isTouching(*landHolder)) continue;
        if (touch.phase == display::TouchPhase::Began) {
            if (dragTouch_ != -1) continue;
            dragTouch_ = touch.id;
            offsetX = touch.getLocation(*landHolder).x;
            continue;
        }
        if (touch.id != dragTouch_) continue;
        const double position = touch.getLocation(*baseLayer).x - offsetX;
        if (touch.phase == display::TouchPhase::Moved) {
            landHolder->setX(position);
        } else {
            dragTouch_ = -1;
            onStripReleased(position, touch.target.get());
        }
    }
}

void MapScreen::onStripReleased(double position, const display::DisplayObject* beganOn) {
    // Only a drag that began on an island's own picture (or its lock) turns the page; one
    // that began on a part button always slides back. The page turns from the island shown:
    // on a wide screen a neighbour's edge shows too, and a swipe from it must not skip one.
    const auto* land = beganOn ? dynamic_cast<const MapLevelIslandTM*>(beganOn->parent()) : nullptr;
    const int index = land ? currentLandAt : -1;
    if (index >= 0) {
        if (position < lastX - kSwipeDistance && index + 1 < landHolder->numChildren()) return slideTo(index + 1);
        if (position > lastX + kSwipeDistance && index >= 1) return slideTo(index - 1);
    }
    // A tap that never moved the strip has nothing to slide back, and must not hold the
    // next tap off for the length of a slide.
    if (landHolder->x() != lastX) slide(lastX, kSlideBackSeconds, -1);
}

void MapScreen::slideTo(int islandIndex) {
    slide(naviBaseX - island(islandIndex)->x(), kSlideSeconds, islandIndex);
}

// Slides the strip to toX; islandIndex is the island that becomes current, or -1 when the
// strip only returns to where it rested.
void MapScreen::slide(double toX, double seconds, int islandIndex) {
    tweening = true;
    display::Stage* stage = landHolder->stage();
    if (!stage) {
        landHolder->setX(toX);
        onSlideEnd(toX, islandIndex);
        return;
    }
    auto tween = stage->juggler().tween(landHolder, seconds, {{tween::Tween::Property::X, toX}});
    std::weak_ptr<char> alive = lifeToken_;
    tween->onComplete([this, alive, toX, islandIndex] {
        if (alive.lock()) onSlideEnd(toX, islandIndex);
    });
}

void MapScreen::onSlideEnd(double toX, int islandIndex) {
    lastX = toX;
    tweening = false;
    if (islandIndex < 0) return;
    currentLandAt = islandIndex;
    showIslandInfo(islandIndex);
}

void MapScreen::showIslandInfo(int islandIndex) {
    auto land = island(islandIndex);
    if (!land) return;
    auto userData = land->userData;
    if (!userData) {
        // Shown only: the tree gets a chapter record when its first part opens.
        userData = std::make_shared<UserLevelDataVO>();
        userData->name = land->data.name;
    }
    interfaceLayer->levelSelectedForInfo(land->data, std::move(userData), land->isPlayed);
}

void MapScreen::selectPart(int partIndex) {
    if (interfaceLayer) interfaceLayer->selectLevelPart(partIndex);
}

// A part whose chapter the tables do not hold yet opens nothing: the state engine says so
// in the log and keeps the map on screen (keptOnScreen), which answers taps and BACK again.
void MapScreen::choosePart(const OpenGameParamVO& part) { navigate(GameStates::OPEN_GAME, part); }

void MapScreen::quitToMainMenu() { navigate(ApplicationStates::OPEN_MAINMENU); }

// The map asks for one other screen only: a second tap or BACK while that screen loads
// would start another change of screen under the first.
void MapScreen::navigate(const std::string& state, const std::any& params) {
    if (!acceptsInput()) return;
    navigated_ = true;
    playTapSound();
    sendState(ApplicationStates::REMOVE_CURRENT_GAMEASSETS);
    sendState(ApplicationStates::REMOVE_CURRENT_SOUNDS);
    sendState(state, params);
}

void MapScreen::dispose() {
    console("Dispose", *this);
    if (landHolder) {
        landHolder->removeEventListener(display::TouchEvent::kType, stripListener_);
        landHolder->removeFromParent(true);  // stops its slide with it
    }
    if (interfaceLayer) interfaceLayer->removeFromParent(true);
    KLG::assetMan()->removeAssetGroup(MapAssetGroup::NAME);
    BaseApplicationScreen::dispose();
}
