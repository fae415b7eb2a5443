#pragma once
#include <memory>
#include <string>

#include "platform/display/Image.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/TextureAtlas.hpp"

// A bonus spider let down on its rope: it descends to y 640 swinging sideways with the
// millisecond clock, fading out below y 500, or climbs back up its rope once scared. Its
// time runs in its own units, 1/45 of one per step.
class SpiderParticle : public display::MovieClip {
public:
    explicit SpiderParticle(const display::TextureAtlas& atlas);
    std::string_view className() const override { return "SpiderParticle"; }

    // The picture the tongue tip shows once the spider is caught.
    std::shared_ptr<display::Texture> getCapturedTexture() const { return capturedTexture; }
    // The points of a spider caught without a bonus.
    int mark() const { return 10; }
    bool toEscape() const { return _toEscape; }
    // Scaring starts the climb from where the spider is; a spider already climbing goes
    // on with the climb it began, so scaring it again cannot keep it in the scene.
    void toEscape(bool value);

    // One step of the descent or the climb: the spider's time advances by `timeStep`, the
    // swing follows the host's clock in milliseconds. True when the movement is over and
    // the spider is to leave with its rope.
    bool step(double clockMs, double timeStep);
    // Turns and sizes the rope so that it runs from its anchor to the spider.
    void stretchRope();

    void dispose() override;

    display::Point target;
    double duration = 0;
    double t = 0;
    double startX = 0;
    double startY = 0;
    int ampilute = 0;
    std::string bonusName;
    std::shared_ptr<display::Image> rope;
    double escapeY = 0;
    double escapeX = 0;

private:
    bool descend(double clockMs, double timeStep);
    bool climb(double timeStep);

    bool _toEscape = false;
    std::shared_ptr<display::Texture> capturedTexture;
};
