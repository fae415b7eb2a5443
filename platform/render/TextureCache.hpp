#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/display/Bitmap.hpp"

namespace render {

// GPU copies of bitmaps, made on first use and keyed by the bitmap's serial (a serial is
// never reused, so a copy can never show another picture). A desaturated look is a copy
// of its own per (serial, saturation level). The bitmaps stay the source of truth: every
// copy can be dropped and made again from them, which is how a lost graphics context is
// handled. A copy made with the bitmap's shared owner watches it: once every holder has
// let the picture go (its asset group removed, nothing on screen showing it), the copy
// goes at the next dropReleased().
class TextureCache {
public:
    // Saturation is held in 1/4096 steps, finer than a colour channel can show;
    // `plainLevel` is the picture as drawn.
    static constexpr int plainLevel = 4096;
    static int levelOf(float saturation);

    // `scaling` is how copies are sampled when drawn larger or smaller than they are.
    TextureCache(SDL_Renderer* renderer, SDL_ScaleMode scaling);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The copy of `bitmap` at `level`, uploaded now if there is none; null when the
    // picture cannot be uploaded (empty, or the renderer refused it). `owner`, when given,
    // is the shared hold on `bitmap` that the copy watches.
    SDL_Texture* get(const display::Bitmap& bitmap, int level, std::uint64_t frame,
                     const std::shared_ptr<const display::Bitmap>* owner = nullptr);

    // Drops every copy of one bitmap (it was released).
    void forget(std::uint64_t serial);
    // Drops every copy: the graphics context was lost.
    void clear();
    // Drops copies not drawn since `oldestFrameKept`, so pictures of asset groups that
    // are gone do not hold GPU memory.
    void dropUnusedSince(std::uint64_t oldestFrameKept);
    // Drops the copies of pictures nobody holds any more; true when one went.
    bool dropReleased();

    std::size_t size() const;

private:
    struct Copy {
        int level;
        SDL_Texture* texture;
        std::uint64_t lastUsed;
    };

    // The copies of one bitmap, and the bitmap itself while it lives, when its owner was known.
    struct Copies {
        std::weak_ptr<const display::Bitmap> watched;
        bool watching = false;
        std::vector<Copy> copies;
    };

    SDL_Texture* upload(const display::Bitmap& bitmap, int level);
    static void destroy(Copies& entry);

    SDL_Renderer* renderer_;
    Uint32 format_;
    SDL_ScaleMode scaling_;
    std::unordered_map<std::uint64_t, Copies> copies_;
    std::vector<std::uint8_t> scratch_;  // grey pixels, then pixels in the GPU's format
    std::vector<std::uint8_t> converted_;
};

}  // namespace render
