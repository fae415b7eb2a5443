#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Painter.hpp"
#include "platform/render/ClipStack.hpp"
#include "platform/render/GeometryBatch.hpp"
#include "platform/render/TextureCache.hpp"

namespace render {

struct TurnedRect;

// Draws the display tree's quads through SDL_Renderer. Consecutive quads with the same
// picture, blend mode, clip and saturation go into one SDL_RenderGeometry call, so an
// atlas-drawn screen costs a handful of draw calls. GPU copies of bitmaps are made on
// first draw and can be dropped at any time (a lost graphics context, a released
// bitmap): the next draw uploads them again from the bitmap. On the software renderer a
// turned picture is drawn on its own with SDL_RenderCopyEx, which SDL blits much faster
// than blended triangles (see TurnedRect); upright pictures still go in batches.
class SdlRenderer final : public display::Painter {
public:
    // Accelerated when the machine has a GPU, SDL's software renderer otherwise.
    static std::unique_ptr<SdlRenderer> forWindow(SDL_Window* window);
    // Software renderer drawing into an off-screen picture of the given size, for
    // headless runs; no window or video driver needed.
    static std::unique_ptr<SdlRenderer> offscreen(int width, int height);

    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void beginFrame(std::uint32_t clearColour);  // 0xRRGGBB
    void endFrame();                              // draws what is pending, then presents
    int batchesLastFrame() const { return batchesLastFrame_; }

    void draw(const display::PaintQuad& quad) override;
    void pushClip(const display::ScreenRect& rect) override;
    void popClip() override;

    // Drops the GPU copies of a bitmap that was released.
    void forget(std::uint64_t serial);
    // The host calls this on SDL_RENDER_TARGETS_RESET and SDL_RENDER_DEVICE_RESET: every
    // GPU copy is dropped and is uploaded again from its bitmap on its next draw.
    void onDeviceReset();

    // Writes the frame drawn so far as a PNG; the same frame always gives the same bytes.
    // On a window, call it before endFrame (a presented back buffer is undefined).
    bool screenshot(const std::string& path, std::string* error = nullptr);
    // The same PNG, into `png` instead of a file, for a caller that writes it itself.
    bool screenshotPng(std::string& png, std::string* error = nullptr);

    // Size of the frame in pixels (a window's drawable size follows the window).
    int width() const;
    int height() const;
    bool accelerated() const { return accelerated_; }
    std::size_t cachedTextures() const { return textures_.size(); }
    SDL_Renderer* sdl() const { return renderer_; }

    // A picture's GPU copy goes at the end of the frame in which the last holder of the
    // picture let it go (its asset group removed, nothing on screen showing it). Copies
    // of pictures still held but not drawn for this many frames are dropped too; a copy
    // drawn again is simply uploaded again.
    static constexpr std::uint64_t idleFramesKept = 600;

private:
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target, bool accelerated);

    void flush();
    // Encodes the frame drawn so far as a PNG into `destination` (null: a failure), which
    // it closes; false when reading, encoding, writing or closing failed.
    bool savePicture(SDL_RWops* destination);
    void applyClip();
    SDL_Texture* textureFor(const display::PaintQuad& quad);
    void drawTurned(const TurnedRect& turned, SDL_Texture* texture, const display::PaintQuad& quad);

    SDL_Renderer* renderer_;
    SDL_Surface* target_;  // the off-screen picture, or null on a window
    bool accelerated_;

    TextureCache textures_;
    GeometryBatch batch_;
    ClipStack clips_;

    // Key of the pending batch.
    SDL_Texture* batchTexture_ = nullptr;
    display::BlendMode batchBlend_ = display::BlendMode::Normal;

    // The last look-up of this frame, so runs of quads from one atlas skip the cache.
    std::uint64_t lastSerial_ = 0;
    int lastLevel_ = -1;
    SDL_Texture* lastTexture_ = nullptr;

    std::uint64_t frame_ = 0;
    int batches_ = 0;
    int batchesLastFrame_ = 0;
};

}  // namespace render
