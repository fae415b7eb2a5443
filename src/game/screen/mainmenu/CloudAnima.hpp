#pragma once
#include <memory>

#include "platform/display/EventDispatcher.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"

// The band of clouds drifting left behind the main menu's front picture: two copies of
// one cloud, each re-entering at `right` once it has left completely. Invisible until
// started; it moves one unit a frame, so its speed follows the frame rate.
class CloudAnima : public display::Sprite {
public:
    explicit CloudAnima(std::shared_ptr<display::Texture> cloudTexture);

    std::string_view className() const override { return "CloudAnima"; }

    void setRight(double value) { right = value; }
    void start();
    void dispose() override;

    // The x at which a cloud that has left re-enters.
    double right = 0;
    std::shared_ptr<display::Image> firstCloud;
    std::shared_ptr<display::Image> secondCloud;

private:
    void update();

    display::ListenerId frameListener_ = 0;
};
