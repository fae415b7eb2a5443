#pragma once
#include <memory>

#include "data/map/model/LevelDataVO.hpp"
#include "data/map/model/UserLevelDataVO.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/Event.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextureAtlas.hpp"

namespace host {
class Host;
class KeyboardEvent;
}  // namespace host
class MapProxy;
class PropertiesPanel;

// The map's layer above the strip, laid out in screen pixels: the panel naming the
// chapter shown and the quit button. It also takes the BACK key while the map is up. The
// quit button and BACK dispatch the bubbling QUIT_SELECTED.
class MapInterfaceLayer : public display::Sprite {
public:
    inline static const std::string QUIT = "quit";
    inline static const std::string QUIT_SELECTED = "quitSelected";

    MapInterfaceLayer(std::shared_ptr<display::TextureAtlas> uiTools, std::shared_ptr<MapProxy> mapProxy);
    ~MapInterfaceLayer() override;

    std::string_view className() const override { return "MapInterfaceLayer"; }

    void init(const LevelDataVO& levelData);
    void levelSelectedForInfo(const LevelDataVO& levelData, std::shared_ptr<UserLevelDataVO> levelUserData,
                              bool isPlayed);
    void selectLevelPart(int partIndex);
    void dispose() override;

    std::shared_ptr<PropertiesPanel> propPanel;
    std::shared_ptr<MapProxy> mapProxy;
    LevelDataVO currentLevel;
    std::shared_ptr<UserLevelDataVO> currentLevelUserData;
    std::shared_ptr<display::TextureAtlas> uiTools;

    const std::shared_ptr<display::Button>& quitButton() const { return quitButton_; }

private:
    void onTriggered(display::Event& event);
    void onKeyDown(host::KeyboardEvent& event);
    void stopKeyListening();

    std::shared_ptr<display::Button> quitButton_;
    host::Host* host_ = nullptr;
    int keyListener_ = 0;
};
