#pragma once
#include <memory>
#include <string>

#include "core/display/BaseApplicationScreen.hpp"
#include "core/display/ScreenGroupLoad.hpp"
#include "platform/display/Event.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "runtime/eng/params/OpenGameParamVO.hpp"

class MapAssetGroup;
class MapInterfaceLayer;
class MapLevelIslandTM;
class MapProxy;

// The story map: the six chapters as islands on a strip the player drags from one to the
// next, each opened chapter with its part buttons, a panel naming the chapter shown and a
// way back to the main menu. It loads its own pictures behind the loading panel and
// announces "onloaded" once it is built.
class MapScreen final : public BaseApplicationScreen {
public:
    // The registry name of the map screen.
    inline static const std::string NAME = "storymap";

    // How far (in game units) a drag must carry the strip to slide to the next island.
    static constexpr double kSwipeDistance = 150;
    static constexpr double kSlideSeconds = 0.5;
    static constexpr double kSlideBackSeconds = 0.2;

    MapScreen();
    ~MapScreen() override;

    std::string_view className() const override { return "MapScreen"; }

    void selectPart(int partIndex);

    // A part button was tapped: opens its part. Ignored while the strip slides and once the
    // map has asked for another screen.
    void choosePart(const OpenGameParamVO& part);
    // The quit button or BACK: back to the main menu, ignored as choosePart is.
    void quitToMainMenu();
    // Whether a tap or BACK would be acted on now.
    bool acceptsInput() const { return !tweening && !navigated_ && !isDisposed(); }

    // The screen asked for could not load, or the part asked for could not open: taps and
    // BACK count again.
    void keptOnScreen() override { navigated_ = false; }
    void dispose() override;

    std::shared_ptr<MapProxy> mapProxy;
    std::shared_ptr<MapInterfaceLayer> interfaceLayer;
    std::shared_ptr<display::Sprite> landHolder;
    int currentLandAt = 0;
    double lastX = 0;
    double offsetX = 0;
    bool tweening = false;
    int naviBaseX = 0;
    std::shared_ptr<MapAssetGroup> assetGroup;
    std::shared_ptr<display::TextureAtlas> uiToolsAtlas;

    std::shared_ptr<MapLevelIslandTM> island(int index) const;

private:
    void onAssetsLoaded();
    void buildIslands();
    void onStripTouch(display::Event& event);
    void onStripReleased(double position, const display::DisplayObject* beganOn);
    void slideTo(int islandIndex);
    void slide(double toX, double seconds, int islandIndex);
    void onSlideEnd(double toX, int islandIndex);
    void showIslandInfo(int islandIndex);
    void navigate(const std::string& state, const std::any& params = {});

    ScreenGroupLoad groupLoad_;
    // Lets a slide's end know whether this screen still exists.
    std::shared_ptr<char> lifeToken_ = std::make_shared<char>();
    display::ListenerId stripListener_ = 0;
    // The one touch that drags the strip (-1: none); others are ignored.
    int dragTouch_ = -1;
    bool navigated_ = false;
};
