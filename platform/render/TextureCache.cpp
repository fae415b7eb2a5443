/*
 * Keeps textures by bitmap serial, with one copy for each saturation level drawn. A look-up
 * returns the matching copy and stamps it with the frame, or uploads a new one: pixels are
 * checked, desaturated if the level asks for it, converted to the renderer's format and handed to
 * SDL. Copies leave when a serial is forgotten, when the watched bitmap has expired, when they go
 * undrawn too long, or when everything is cleared. Callers that remember a texture must drop it
 * after any of these.
 */
#include "platform/render/TextureCache.hpp"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

// The GPU's own 32-bit layout when it has one, so uploads and software blits need no
// per-pixel conversion; straight RGBA bytes otherwise.
Uint32 preferredFormat(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
            Uint32 f = info.texture_formats[i];
            if (f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_ABGR8888) return f;
        }
    }
    return SDL_PIXELFORMAT_RGBA32;
}

// The colour-matrix desaturation: out = s·c + (1 − s)·luma, alpha untouched.
void desaturate(const std::vector<std::uint8_t>& in, std::vector<std::uint8_t>& out, float s) {
    out.resize(in.size());
    for (std::size_t i = 0; i + 3 < in.size(); i += 4) {
        float r = in[i], g = in[i + 1], b = in[i + 2];
        // At s = 0.5 pure red (255, 0, 0) has grey 0.5 · 76.245 = 38.12, so it becomes (166, 38,
        // 38).
        float grey = (1.0f - s) * (0.299f * r + 0.587f * g + 0.114f * b);
        out[i] = std::uint8_t(std::clamp(std::lround(s * r + grey), 0L, 255L));
        out[i + 1] = std::uint8_t(std::clamp(std::lround(s * g + grey), 0L, 255L));
        out[i + 2] = std::uint8_t(std::clamp(std::lround(s * b + grey), 0L, 255L));
        out[i + 3] = in[i + 3];
    }
}

}  // namespace

int TextureCache::levelOf(float saturation) {
    // Rounding to a whole level bounds the number of copies a bitmap can have while its saturation
    // fades; 1 or more gives plainLevel, which uploads the pixels unchanged.
    return int(std::clamp(std::lround(double(saturation) * plainLevel), 0L, long(plainLevel)));
}

TextureCache::TextureCache(SDL_Renderer* renderer, SDL_ScaleMode scaling)
    : renderer_(renderer), format_(preferredFormat(renderer)), scaling_(scaling) {}

// SDL textures belong to their renderer, so SdlRenderer clears the cache before destroying it, and
// this second clear finds nothing left.
TextureCache::~TextureCache() { clear(); }

SDL_Texture* TextureCache::get(const display::Bitmap& bitmap, int level, std::uint64_t frame,
                               const std::shared_ptr<const display::Bitmap>* owner) {
    Copies& entry = copies_[bitmap.serial];
    // Only an owner holding this very bitmap can tell of its release. Without one the entry stays
    // unwatched, and dropReleased passes over it until a later draw brings an owner.
    if (!entry.watching && owner && owner->get() == &bitmap) {
        entry.watched = *owner;
        entry.watching = true;
    }
    auto& copies = entry.copies;
    for (Copy& copy : copies) {
        if (copy.level == level) {
            copy.lastUsed = frame;
            return copy.texture;
        }
    }
    SDL_Texture* texture = upload(bitmap, level);
    // A failed upload is not stored, so the next request for this level tries again.
    if (texture) copies.push_back(Copy{level, texture, frame});
    return texture;
}

SDL_Texture* TextureCache::upload(const display::Bitmap& bitmap, int level) {
    // SDL reads width · height · 4 bytes from a bare pointer, so a shorter pixel buffer has to be
    // refused here.
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.pixels.size() < std::size_t(bitmap.width) * std::size_t(bitmap.height) * 4) {
        return nullptr;
    }
    const std::uint8_t* source = bitmap.pixels.data();
    if (level != plainLevel) {
        desaturate(bitmap.pixels, scratch_, float(level) / float(plainLevel));
        source = scratch_.data();
    }
    const int pitch = bitmap.width * 4;
    if (format_ != SDL_PIXELFORMAT_RGBA32) {
        converted_.resize(std::size_t(pitch) * std::size_t(bitmap.height));
        SDL_ConvertPixels(bitmap.width, bitmap.height, SDL_PIXELFORMAT_RGBA32, source, pitch, format_,
                          converted_.data(), pitch);
        source = converted_.data();
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, source, pitch);
    SDL_SetTextureScaleMode(texture, scaling_);
    return texture;
}

void TextureCache::destroy(Copies& entry) {
    for (Copy& copy : entry.copies) SDL_DestroyTexture(copy.texture);
    entry.copies.clear();
}

void TextureCache::forget(std::uint64_t serial) {
    auto found = copies_.find(serial);
    if (found == copies_.end()) return;
    destroy(found->second);
    copies_.erase(found);
}

void TextureCache::clear() {
    for (auto& [serial, entry] : copies_) destroy(entry);
    copies_.clear();
}

bool TextureCache::dropReleased() {
    const std::size_t before = copies_.size();
    for (auto it = copies_.begin(); it != copies_.end();) {
        Copies& entry = it->second;
        // The watch is weak, so the cache does not keep a bitmap alive; expiry means its last
        // holder is gone.
        if (entry.watching && entry.watched.expired()) {
            destroy(entry);
            it = copies_.erase(it);
        } else {
            ++it;
        }
    }
    // True tells the caller that textures were destroyed and a remembered pointer may be stale.
    return copies_.size() != before;
}

void TextureCache::dropUnusedSince(std::uint64_t oldestFrameKept) {
    for (auto it = copies_.begin(); it != copies_.end();) {
        auto& copies = it->second.copies;
        std::erase_if(copies, [&](const Copy& copy) {
            // The limit itself is kept: with 600, a copy last drawn in frame 600 stays and one
            // from 599 goes. Levels age separately, so a bitmap can lose one copy and keep
            // another.
            if (copy.lastUsed >= oldestFrameKept) return false;
            SDL_DestroyTexture(copy.texture);
            return true;
        });
        it = copies.empty() ? copies_.erase(it) : std::next(it);
    }
}

std::size_t TextureCache::size() const {
    std::size_t n = 0;
    for (const auto& [serial, entry] : copies_) n += entry.copies.size();
    return n;
}

}  // namespace render
