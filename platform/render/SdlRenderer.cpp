#include "platform/render/SdlRenderer.hpp"

#include "platform/render/TurnedRect.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace render {

namespace {

SDL_BlendMode sdlBlend(display::BlendMode mode) {
    switch (mode) {
        case display::BlendMode::None: return SDL_BLENDMODE_NONE;
        case display::BlendMode::Add: return SDL_BLENDMODE_ADD;
        case display::BlendMode::Normal: break;
    }
    return SDL_BLENDMODE_BLEND;
}

std::uint8_t channel(float value) { return std::uint8_t(std::clamp(std::lround(value), 0L, 255L)); }

// Vertex colour of a quad: the tint, and for a solid quad the tint desaturated the same
// way a picture is (a picture's own grey copy carries its saturation).
SDL_Color vertexColour(const display::PaintQuad& quad) {
    float r = float((quad.color >> 16) & 0xFF), g = float((quad.color >> 8) & 0xFF), b = float(quad.color & 0xFF);
    if (!quad.bitmap && quad.saturation < 1.0f) {
        float s = std::max(0.0f, quad.saturation);
        float grey = (1.0f - s) * (0.299f * r + 0.587f * g + 0.114f * b);
        r = s * r + grey;
        g = s * g + grey;
        b = s * b + grey;
    }
    return SDL_Color{channel(r), channel(g), channel(b), channel(std::clamp(quad.alpha, 0.0f, 1.0f) * 255.0f)};
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::forWindow(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return nullptr;
    // A driver chosen by hint may be the software one even when asked for a GPU.
    SDL_RendererInfo info{};
    const bool accelerated = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) &&
                             !(info.flags & SDL_RENDERER_SOFTWARE);
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, nullptr, accelerated));
}

std::unique_ptr<SdlRenderer> SdlRenderer::offscreen(int width, int height) {
    // No alpha in the frame itself: what is on screen is opaque.
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (!target) return nullptr;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    if (!renderer) {
        SDL_FreeSurface(target);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, target, false));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target, bool accelerated)
    // Smooth sampling on a GPU, where it is free; nearest on the software renderer, whose
    // smooth scaler costs a sixth of a frame of scaled sprites.
    : renderer_(renderer),
      target_(target),
      accelerated_(accelerated),
      textures_(renderer, accelerated ? SDL_ScaleModeLinear : SDL_ScaleModeNearest) {}

int SdlRenderer::width() const {
    int w = 0;
    SDL_GetRendererOutputSize(renderer_, &w, nullptr);
    return w;
}

int SdlRenderer::height() const {
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, nullptr, &h);
    return h;
}

SdlRenderer::~SdlRenderer() {
    textures_.clear();
    SDL_DestroyRenderer(renderer_);
    if (target_) SDL_FreeSurface(target_);
}

void SdlRenderer::beginFrame(std::uint32_t clearColour) {
    ++frame_;
    batches_ = 0;
    batch_.discard();
    // The first draw of each picture in a frame goes through the cache, which marks the
    // copy as used; otherwise a picture drawn alone every frame would look idle.
    lastSerial_ = 0;
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, (clearColour >> 16) & 0xFF, (clearColour >> 8) & 0xFF, clearColour & 0xFF, 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::endFrame() {
    flush();
    batchesLastFrame_ = batches_;
    clips_.clear();
    // Pictures let go of since the last frame take their copies with them now.
    if (textures_.dropReleased()) lastSerial_ = 0;
    if (frame_ % idleFramesKept == 0 && frame_ > idleFramesKept) {
        textures_.dropUnusedSince(frame_ - idleFramesKept);
        lastSerial_ = 0;
    }
    if (target_) {
        SDL_RenderFlush(renderer_);
    } else {
        SDL_RenderPresent(renderer_);
    }
}

SDL_Texture* SdlRenderer::textureFor(const display::PaintQuad& quad) {
    const int level = TextureCache::levelOf(quad.saturation);
    if (quad.bitmap->serial != lastSerial_ || level != lastLevel_) {
        lastTexture_ = textures_.get(*quad.bitmap, level, frame_, quad.owner);
        lastSerial_ = lastTexture_ ? quad.bitmap->serial : 0;
        lastLevel_ = level;
    }
    return lastTexture_;
}

void SdlRenderer::draw(const display::PaintQuad& quad) {
    if (clips_.empty() || (quad.alpha <= 0.0f && quad.blend != display::BlendMode::None)) return;
    SDL_Texture* texture = nullptr;
    if (quad.bitmap) {
        texture = textureFor(quad);
        if (!texture) return;
        if (!accelerated_) {
            if (auto turned = TurnedRect::of(quad, quad.bitmap->width, quad.bitmap->height)) {
                drawTurned(*turned, texture, quad);
                return;
            }
        }
    }
    if (texture != batchTexture_ || quad.blend != batchBlend_) {
        flush();
        batchTexture_ = texture;
        batchBlend_ = quad.blend;
    }
    batch_.add(quad, vertexColour(quad));
}

void SdlRenderer::drawTurned(const TurnedRect& turned, SDL_Texture* texture, const display::PaintQuad& quad) {
    flush();
    const SDL_Color colour = vertexColour(quad);
    SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(texture, colour.a);
    SDL_SetTextureBlendMode(texture, sdlBlend(quad.blend));
    SDL_RenderCopyExF(renderer_, texture, &turned.source, &turned.target, turned.degrees, nullptr, turned.flip);
    // Geometry takes its colour from the vertices; leave the picture unmodulated.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    ++batches_;
}

void SdlRenderer::flush() {
    if (batch_.empty()) return;
    const SDL_BlendMode mode = sdlBlend(batchBlend_);
    if (batchTexture_) {
        SDL_SetTextureBlendMode(batchTexture_, mode);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, mode);
    }
    batch_.flush(renderer_, batchTexture_);
    ++batches_;
}

void SdlRenderer::applyClip() {
    if (clips_.active()) {
        SDL_RenderSetClipRect(renderer_, &clips_.current());
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

void SdlRenderer::pushClip(const display::ScreenRect& rect) {
    flush();
    clips_.push(rect);
    applyClip();
}

void SdlRenderer::popClip() {
    flush();
    clips_.pop();
    applyClip();
}

void SdlRenderer::forget(std::uint64_t serial) {
    flush();
    textures_.forget(serial);
    lastSerial_ = 0;
    batchTexture_ = nullptr;
}

void SdlRenderer::onDeviceReset() {
    // Pending quads refer to copies that no longer exist on the device.
    batch_.discard();
    textures_.clear();
    lastSerial_ = 0;
    batchTexture_ = nullptr;
}

namespace {

// A write-only SDL stream that appends what it is given to a string.
SDL_RWops* appendingTo(std::string& bytes) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &bytes;
    rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
    rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return SDL_SetError("cannot seek in a picture being encoded"); };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

}  // namespace

bool SdlRenderer::savePicture(SDL_RWops* destination) {
    flush();
    SDL_RenderFlush(renderer_);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width(), height(), 24, SDL_PIXELFORMAT_RGB24);
    bool ok = picture && destination &&
              SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) == 0 &&
              IMG_SavePNG_RW(picture, destination, 0) == 0;
    if (destination && SDL_RWclose(destination) != 0) ok = false;
    if (picture) SDL_FreeSurface(picture);
    return ok;
}

bool SdlRenderer::screenshot(const std::string& path, std::string* error) {
    const bool ok = savePicture(SDL_RWFromFile(path.c_str(), "wb"));
    if (!ok && error) *error = "cannot write screenshot '" + path + "': " + SDL_GetError();
    return ok;
}

bool SdlRenderer::screenshotPng(std::string& png, std::string* error) {
    png.clear();
    const bool ok = savePicture(appendingTo(png));
    if (!ok && error) *error = std::string("cannot encode the screenshot: ") + SDL_GetError();
    return ok;
}

}  // namespace render
