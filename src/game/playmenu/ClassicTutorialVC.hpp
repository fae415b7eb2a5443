#pragma once
#include <memory>

#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Texture.hpp"

// The first-play tutorial: the screen darkened and, over it, the picture that shows how to
// shoot, fitted inside the screen less 50 pixels on every side. It takes every touch; a
// touch that ends on it removes and disposes it. Without its picture (not loaded) it
// still darkens the screen and waits for the touch.
class ClassicTutorialVC : public display::Sprite {
public:
    explicit ClassicTutorialVC(std::shared_ptr<display::Texture> picture);

    std::string_view className() const override { return "ClassicTutorialVC"; }

    void dispose() override;

private:
    void onTouch(display::Event& event);

    std::shared_ptr<display::Quad> shadow_;
    std::shared_ptr<display::Image> picture_;
    display::ListenerId touchListener_ = 0;
};
