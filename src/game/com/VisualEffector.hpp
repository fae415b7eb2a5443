#pragma once
#include <map>
#include <memory>
#include <string>

#include "game/core/display/screenlayer/UpdateList.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextureAtlas.hpp"

class GameLayer;
class FxItem;

// The effects layer of a play layer: the points of a catch, penalties, combo, super-risk
// and non-stop captions, the bonus picked up, a life lost and the sting shock. Marks are
// stepped from the play layer's per-frame list, so they freeze while it is paused; the
// shock runs on the animation clock and plays on.
class VisualEffector : public display::Sprite {
public:
    // `game` owns this layer and outlives it. Takes the effects atlas from the asset manager.
    explicit VisualEffector(GameLayer* game);
    VisualEffector(GameLayer* game, std::shared_ptr<display::TextureAtlas> atlas);
    ~VisualEffector() override;
    std::string_view className() const override { return "VisualEffector"; }

    void addScoreFx(int mark, double x, double y);
    // The penalty mark of −amount.
    void removeMark(int amount, double posX, double posY);
    void removeLife(double posX, double posY);
    void showBonusPack(const std::string& bonusName, const display::Point& position);
    void showBonusPack(const std::string& bonusName, double x, double y) { showBonusPack(bonusName, {x, y}); }
    void showBonus(double x, double y);
    void showCombo(int mark, double x, double y);
    void showSuperRisk(int mark, double x, double y);
    void showNonStopHit(int mark, double x, double y);
    void showShockFx(double x, double y);
    void removeShock();
    void dispose() override;

    std::shared_ptr<display::TextureAtlas> fxAtlas;
    GameLayer* gameLayer;
    std::shared_ptr<display::Sprite> fxHolder;
    std::shared_ptr<display::MovieClip> shockMc;

private:
    // The picture shown for a mark: its own, or "none".
    static const std::string& getMarkAsString(int mark);
    // An image of the named picture with its pivot at its centre; null (and an error
    // line) when the atlas lacks it, so the effect is left out and play goes on.
    std::shared_ptr<display::Image> picture(const std::string& name) const;
    void showCaption(const std::string& caption, double gap, int mark, double x, double y);
    void addEffect(std::shared_ptr<FxItem> effect);
    void step();
    void leaveUpdates();

    std::map<std::string, std::shared_ptr<display::Texture>, std::less<>> pictures_;
    UpdateHandle stepHandle_;
};
