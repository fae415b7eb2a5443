/*
 * Shows short-lived pictures over the game: score marks, lost lives, picked-up bonuses, captions
 * with a number, and a looping shock clip. Effects are built from pictures looked up at
 * construction, put into `fxHolder` and moved by one shared step in the game layer's update list,
 * which joins with the first effect and leaves once the holder is empty. The shock clip is kept
 * apart: it is a direct child, runs on the stage's juggler and stays until removeShock(), the next
 * shock or dispose().
 */
#include "game/com/VisualEffector.hpp"

#include <array>
#include <utility>
#include <vector>

#include "KLG.hpp"
#include "assets/AssetsENUM.hpp"
#include "console.hpp"
#include "game/SoundList.hpp"
#include "game/com/FxItem.hpp"
#include "game/com/lifefx/RemoveLifeFx.hpp"
#include "game/com/scorefx/ScoreFx.hpp"
#include "game/core/display/screenlayer/GameLayer.hpp"
#include "platform/display/Stage.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"
#include "tarnkit/man/soundmanager/TKSoundManager.hpp"

namespace {
// The marks that have a picture of their own, and those pictures, in the same order.
constexpr std::array<int, 14> kMarkValues{10, 15, 20, 25, 30, 35, 40, 50, 60, -10, -15, -20, -25, -30};
// getMarkAsString() pairs the two arrays by index, for example -10 and "minusten" both at 9, so an
// entry must be added to or taken from both at the same place.
constexpr std::array<const char*, 14> kMarkPictures{
    "ten",      "fifteen",      "twenty",      "twentyfive",      "thirty",     "thirtyfive", "forty",
    "fifty",    "sixty",        "minusten",    "minusfifteen",    "minustwenty", "minustwentyfive", "minusthirty"};
// Every other picture the layer shows: the bonuses picked up are named by their ids.
constexpr std::array<const char*, 12> kOtherPictures{
    "none", "liveicon", "potionbee", "potionfly", "supertarget", "superspeed", "supertangue", "onelife",
    "bonus", "combo", "superrisked", "nonstophits"};
const std::string kNone = "none";
const std::string kLiveIcon = "liveicon";
const std::string kBonus = "bonus";
const std::string kShock = "shockfx";
constexpr double kShockFps = 12;

void playFx(const std::string& url) {
    if (const auto& sounds = KLG::soundMan()) sounds->playFx(url);
}
}  // namespace

VisualEffector::VisualEffector(GameLayer* game)
    : VisualEffector(game, KLG::assetMan() ? KLG::assetMan()->getTextureAtlas(AssetsENUM::FXATLAS) : nullptr) {}

VisualEffector::VisualEffector(GameLayer* game, std::shared_ptr<display::TextureAtlas> atlas)
    : fxAtlas(std::move(atlas)), gameLayer(game), fxHolder(std::make_shared<display::Sprite>()) {
    if (!fxAtlas) {
        console("no atlas " + AssetsENUM::FXATLAS + ": effects are left out", *this);
    } else {
        // Each picture is looked up once; an effect then only copies its texture.
        for (const char* name : kMarkPictures) pictures_.emplace(name, fxAtlas->getTexture(name));
        // picture() reads just this map, so a new picture has to be listed in one of the two
        // arrays before an effect can show it.
        for (const char* name : kOtherPictures) pictures_.emplace(name, fxAtlas->getTexture(name));
    }
    addChild(fxHolder);
}

VisualEffector::~VisualEffector() = default;

const std::string& VisualEffector::getMarkAsString(int mark) {
    // Static, because the caller gets a reference to one of these strings, which must outlive the
    // call.
    static const std::vector<std::string> names(kMarkPictures.begin(), kMarkPictures.end());
    for (std::size_t i = 0; i < kMarkValues.size(); ++i) {
        if (kMarkValues[i] == mark) return names[i];
    }
    return kNone;
}

std::shared_ptr<display::Image> VisualEffector::picture(const std::string& name) const {
    const auto found = pictures_.find(name);
    // Covers a name that was not listed as well as one for which the atlas gave no texture. With
    // no atlas at all the constructor has already logged it, so the message is not repeated for
    // each effect.
    if (found == pictures_.end() || !found->second) {
        if (fxAtlas) console("no picture " + name + " in " + AssetsENUM::FXATLAS + ": the effect is left out", *this);
        return nullptr;
    }
    auto image = std::make_shared<display::Image>(found->second);
    // Pivoting on the middle makes the caller's position the picture's centre.
    image->setPivotX(image->width() / 2);
    image->setPivotY(image->height() / 2);
    return image;
}

void VisualEffector::addScoreFx(int mark, double x, double y) {
    // A mark with no picture of its own, such as 45, shows the "none" picture instead.
    auto image = picture(getMarkAsString(mark));
    if (!image) return;
    auto fx = std::make_shared<ScoreFx>();
    fx->addChild(std::move(image));
    fx->setX(x);
    fx->setY(y);
    addEffect(std::move(fx));
}

// Takes a positive amount: 15 becomes -15 and shows "minusfifteen", while 35 has no negative
// picture and shows "none".
void VisualEffector::removeMark(int amount, double posX, double posY) { addScoreFx(-amount, posX, posY); }

void VisualEffector::removeLife(double posX, double posY) {
    auto image = picture(kLiveIcon);
    if (!image) return;
    auto fx = std::make_shared<RemoveLifeFx>(posX, posY);
    fx->addChild(std::move(image));
    addEffect(std::move(fx));
}

void VisualEffector::showBonusPack(const std::string& bonusName, const display::Point& position) {
    // Played before the picture is looked up, so the pick-up is heard even when its picture is
    // left out.
    playFx(SoundList::BONUS);
    auto image = picture(bonusName);
    if (!image) return;
    auto fx = std::make_shared<ScoreFx>();
    fx->addChild(std::move(image));
    fx->setX(position.x);
    fx->setY(position.y);
    addEffect(std::move(fx));
}

void VisualEffector::showBonus(double x, double y) {
    auto image = picture(kBonus);
    if (!image) return;
    // Read now, as the image is moved into the effect below and the local pointer is then empty.
    const double height = image->height();
    auto fx = std::make_shared<ScoreFx>();
    fx->addChild(std::move(image));
    fx->setX(x);
    // Places the centre above the point: a picture 40 high for y 300 is centred at 258, so at full
    // size its lower edge is at 278.
    fx->setY(y - (height + 2));
    addEffect(std::move(fx));
}

void VisualEffector::showCombo(int mark, double x, double y) { showCaption("combo", 3, mark, x, y); }

void VisualEffector::showSuperRisk(int mark, double x, double y) { showCaption("superrisked", 8, mark, x, y); }

void VisualEffector::showNonStopHit(int mark, double x, double y) { showCaption("nonstophits", 8, mark, x, y); }

void VisualEffector::showCaption(const std::string& caption, double gap, int mark, double x, double y) {
    playFx(SoundList::COMBO);
    auto title = picture(caption);
    auto number = picture(getMarkAsString(mark));
    // Both pictures are needed: a caption is not shown without its number, nor a number alone.
    if (!title || !number) return;
    // The caption's left edge at 0, the number `gap` units after it, both on one middle line.
    title->setX(title->pivotX());
    // With a title 100 wide, a gap of 3 and a number 30 wide, the title's centre is at 50 and the
    // number's at 118, covering 103 to 133. The group's pivot below then falls at 66.5.
    number->setX(title->width() + gap + number->pivotX());
    auto fx = std::make_shared<ScoreFx>();
    fx->addChild(std::move(title));
    fx->addChild(std::move(number));
    // The group turns and scales about the middle of its unscaled content, so it stays
    // centred on (x, y) while it grows.
    const display::Rectangle content = fx->getBounds(fx.get());
    fx->setPivotX(content.x + content.width / 2);
    fx->setPivotY(content.y + content.height / 2);
    fx->setX(x);
    fx->setY(y);
    addEffect(std::move(fx));
}

void VisualEffector::addEffect(std::shared_ptr<FxItem> effect) {
    // A layer already disposed is no longer stepped: nothing may join it.
    if (isDisposed()) return;
    fxHolder->addChild(std::move(effect));
    // All effects share one step; adding another while it is listed would move them twice per
    // pass.
    if (!gameLayer->updates.contains(stepHandle_)) {
        stepHandle_ = gameLayer->updates.add([this] { step(); });
    }
}

void VisualEffector::step() {
    const int count = fxHolder->numChildren();
    // Checked at the start, so the step stays listed until the pass after the last effect has
    // gone. An effect added in between simply keeps using it.
    if (count == 0) leaveUpdates();
    // Last to first, so an effect that leaves does not move the ones still to step.
    for (int i = count - 1; i >= 0; --i) {
        if (auto fx = std::dynamic_pointer_cast<FxItem>(fxHolder->getChildAt(i))) fx->update();
    }
}

void VisualEffector::leaveUpdates() {
    if (stepHandle_) gameLayer->updates.remove(stepHandle_);
    stepHandle_ = {};
}

void VisualEffector::showShockFx(double x, double y) {
    // Only one shock at a time: one still shown goes first, so no clip is left running.
    removeShock();
    auto frames = fxAtlas ? fxAtlas->getTextures(kShock) : std::vector<std::shared_ptr<display::Texture>>{};
    if (frames.empty()) {
        if (fxAtlas) console("no frames " + kShock + " in " + AssetsENUM::FXATLAS + ": the shock is left out", *this);
        return;
    }
    shockMc = std::make_shared<display::MovieClip>(std::move(frames), kShockFps);
    shockMc->setLoop(true);
    shockMc->setPivotX(shockMc->width() / 2);
    shockMc->setPivotY(shockMc->height() / 2);
    shockMc->setX(x);
    shockMc->setY(y);
    addChild(shockMc);
    // Done after addChild(), since stage() finds the stage through the parent. Off the stage the
    // clip is shown but joins no clock.
    if (display::Stage* onStage = stage()) onStage->juggler().add(shockMc);
    shockMc->stop();
    shockMc->play();
}

void VisualEffector::removeShock() {
    if (!shockMc) return;
    // Off its clock before it is released, so the juggler does not go on holding and advancing a
    // disposed clip. The clock may be null when the clip joined none.
    if (tween::Juggler* clock = shockMc->juggler()) clock->remove(shockMc);
    shockMc->stop();
    shockMc->removeFromParent(true);
    // The empty pointer marks that no shock is shown, so a second call does nothing.
    shockMc.reset();
}

void VisualEffector::dispose() {
    console("dispose", *this);
    if (shockMc) {
        if (tween::Juggler* clock = shockMc->juggler()) clock->remove(shockMc);
    }
    // The listed step captures `this`, so it must be out of the list before the layer goes. This
    // reaches through `gameLayer`, which therefore has to be alive still.
    leaveUpdates();
    fxHolder->removeFromParent(true);
    display::Sprite::dispose();
    // Here the clip remains a child while the base class disposes, and the pointer to it is
    // dropped afterwards.
    shockMc.reset();
}
