#pragma once
#include <memory>
#include <vector>

#include "data/map/model/LevelDataVO.hpp"
#include "data/map/model/UserLevelDataVO.hpp"
#include "platform/display/Event.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextureAtlas.hpp"

class MapProxy;
class PartButtonTM;

// One chapter on the map strip. An opened chapter carries a button per part at the part's
// place on the story map; an unopened one is greyed and shows a lock. Its children are the
// picture first, then either the part buttons or the lock image. A tap on an open part's
// button dispatches the bubbling PART_SELECTED with that part's OpenGameParamVO as data.
class MapLevelIslandTM : public display::Sprite {
public:
    inline static const std::string PART_SELECTED = "partSelected";

    // `levelNumber` is the chapter's index, from 0, that its part buttons open.
    MapLevelIslandTM(int levelNumber, const LevelDataVO& levelData, std::shared_ptr<display::Texture> bgTexture,
                     std::shared_ptr<display::TextureAtlas> uiTools);

    std::string_view className() const override { return "MapLevelIslandTM"; }

    // True greys the picture and puts the lock image at the chapter's lock position; false
    // only clears the picture's tint.
    void lock(bool value);
    void dispose() override;

    int levelNumber = 0;
    LevelDataVO data;
    std::shared_ptr<UserLevelDataVO> userData;
    bool isPlayed = false;

    const std::shared_ptr<display::Image>& background() const { return background_; }
    const std::vector<std::shared_ptr<PartButtonTM>>& partButtons() const { return partButtons_; }

private:
    void addPartButtons(const display::TextureAtlas& uiTools);
    void onTriggered(display::Event& event);

    std::shared_ptr<display::Image> background_;
    std::shared_ptr<MapProxy> mapProxy_;
    std::vector<std::shared_ptr<PartButtonTM>> partButtons_;
};
