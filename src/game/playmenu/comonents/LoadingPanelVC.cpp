/*
 * Builds a static loading screen from two embedded pictures; the backdrop is added first so that
 * the caption draws above it.
 */
#include "game/playmenu/comonents/LoadingPanelVC.hpp"

#include "assets/EmbededAssets.hpp"
#include "core/display/BuiltinTexture.hpp"
#include "sys/Config.hpp"

LoadingPanelVC::LoadingPanelVC() {
    backdrop_ = std::make_shared<display::Image>(BuiltinTexture::make(EmbededAssets::ShadowLightBack(), "ShadowLightBack"));
    backdrop_->setWidth(Config::screenWidth);
    backdrop_->setHeight(Config::screenHeight);
    addChild(backdrop_);

    caption_ = std::make_shared<display::Image>(BuiltinTexture::make(EmbededAssets::LoadingText(), "LoadingText"));
    // The caption's own width counts too: one 200 wide starts 250 from the right edge.
    caption_->setX(Config::screenWidth - (caption_->width() + 50));
    caption_->setY(Config::screenHeight - (caption_->height() + 30));
    addChild(caption_);
}
