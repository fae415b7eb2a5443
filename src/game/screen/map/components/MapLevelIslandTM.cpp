/*
 * Draws one chapter of the map strip and decides from the player's progress whether it is open.
 * The constructor looks the chapter up in MapProxy, then adds either a button for each part or the
 * grey picture with its lock. Taps on the buttons bubble up to the island as "triggered", and it
 * answers them with PART_SELECTED.
 */
#include "game/screen/map/components/MapLevelIslandTM.hpp"

#include "KLG.hpp"
#include "data/map/MapProxy.hpp"
#include "data/map/model/MapStatuses.hpp"
#include "game/screen/map/MapAssetGroup.hpp"
#include "game/screen/map/components/PartButtonTM.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"

namespace {

const std::string kFirstChapter = "levelA";

}  // namespace

MapLevelIslandTM::MapLevelIslandTM(int levelNumber_, const LevelDataVO& levelData,
                                   std::shared_ptr<display::Texture> bgTexture,
                                   std::shared_ptr<display::TextureAtlas> uiTools)
    : levelNumber(levelNumber_),
      data(levelData), mapProxy_(KLG::getProxy<MapProxy>(MapProxy::NAME)) {
    userData = mapProxy_->getUserLevel(data.name);
    background_ = std::make_shared<display::Image>(std::move(bgTexture));
    addChild(background_);
    if (userData) {
        isPlayed = true;
    } else if (data.name == kFirstChapter && !data.parts.empty()) {
        // The first chapter is always open: a tree without it gets its first part back.
        isPlayed = true;
        // The first lookup found nothing, so the part is added under its own name and the chapter
        // is read again, for addPartButtons() takes scores and locks from userData.
        auto first = std::make_shared<UserLevelPartDataVO>();
        first->name = data.parts.front().name;
        mapProxy_->addUserLevelPart(first);
        userData = mapProxy_->getUserLevel(data.name);
    } else {
        lock(true);
    }
    if (isPlayed && uiTools) addPartButtons(*uiTools);
    addEventListener("triggered", [this](display::Event& event) { onTriggered(event); });
}

void MapLevelIslandTM::addPartButtons(const display::TextureAtlas& uiTools) {
    for (std::size_t i = 0; i < data.parts.size(); ++i) {
        auto button = std::make_shared<PartButtonTM>(uiTools, OpenGameParamVO{levelNumber, int(i)});
        button->setX(data.parts[i].x);
        button->setY(data.parts[i].y);
        // Records are matched to parts by position, not by name. With three parts and one record,
        // button 0 follows its record while 1 and 2 stay locked.
        const bool hasRecord = userData && i < userData->parts.size() && userData->parts[i];
        if (hasRecord) {
            button->score(userData->parts[i]->score);
            button->lock(userData->parts[i]->status == MapStatuses::LOCKED);
        } else {
            button->lock(true);
        }
        addChild(button);
        partButtons_.push_back(std::move(button));
    }
}

void MapLevelIslandTM::lock(bool value) {
    if (!value) {
        background_->setColor(0xFFFFFF);
        return;
    }
    auto grey = std::make_shared<display::ColorMatrixFilter>();
    grey->adjustSaturation(-0.9);
    background_->setFilter(std::move(grey));
    auto lockImage = std::make_shared<display::Image>(KLG::assetMan()->getTexture(MapAssetGroup::Land_Lock));
    lockImage->setX(data.lockPosX);
    lockImage->setY(data.lockPosY);
    addChild(lockImage);
}

void MapLevelIslandTM::onTriggered(display::Event& event) {
    // Whatever else triggers on the island fails this cast and is ignored.
    const auto* button = dynamic_cast<const PartButtonTM*>(event.targetObject());
    if (!button || !button->enabled()) return;
    // The part is the button's own, whatever island the strip shows.
    dispatchEventWith(PART_SELECTED, true, button->part());
}

void MapLevelIslandTM::dispose() {
    // The buttons are let go before the base class disposes of the sprite; after this call the
    // island holds no chapter data.
    partButtons_.clear();
    display::Sprite::dispose();
    userData.reset();
    data = {};
    mapProxy_.reset();
}
