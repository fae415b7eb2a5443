// Frame benchmark: N rotated, alpha-blended sprites from one atlas picture, drawn through
// the display tree and the renderer, and the same sprites through a plain SDL_Renderer
// loop, on the software renderer at 1136 × 768. Prints the median milliseconds a frame
// of each and their ratio, one line per N.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Bitmap.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"
#include "platform/render/SdlRenderer.hpp"

// Heap allocations made by this program's C++ code, to check that a steady frame of the
// tree and the renderer allocates nothing.
static std::size_t allocations = 0;

// Plain array new ends up here too, since the default operator new[] calls this one. SDL's C code
// calls malloc itself, so its allocations are not counted.
void* operator new(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would read here as out of memory, so an empty request asks
    // for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The memory comes from malloc, so both forms of delete must hand it to free. The sized form is
// replaced as well because the compiler may call either.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kWidth = 1136;
constexpr int kHeight = 768;
constexpr int kCell = 64;           // atlas cell size
constexpr int kCellsPerRow = 4;     // a 256 × 256 atlas of 16 pictures
constexpr float kPi = 3.14159265f;

// A fixed little generator: the scene is the same on every run.
struct Lcg {
    std::uint32_t state = 12345;
    // Steps the state modulo 2^32 by unsigned wrap-around and keeps the upper 24 bits, since the
    // low bits of such a generator repeat quickly. 24 bits fit a float exactly, so the result is
    // at least 0 and stays below 1. The first call leaves the state at 87628868, which gives
    // 342300 / 16777216, about 0.0204.
    float next() {
        state = state * 1664525u + 1013904223u;
        return float(state >> 8) / float(1u << 24);
    }
};

// Sixteen soft-edged discs of different colours, straight alpha.
std::shared_ptr<display::Bitmap> makeAtlas() {
    const int side = kCell * kCellsPerRow;
    auto atlas = std::make_shared<display::Bitmap>(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Cells are numbered row by row: pixel (70, 130) is in column 1 of row 2, so cell 9.
            // The drawing code finds a cell's picture by the same numbering.
            int cell = (y / kCell) * kCellsPerRow + x / kCell;
            // The half pixel measures from pixel centres, so the offsets run evenly from -31.5 to
            // 31.5.
            float dx = float(x % kCell) - kCell / 2.0f + 0.5f, dy = float(y % kCell) - kCell / 2.0f + 0.5f;
            float d = std::sqrt(dx * dx + dy * dy);
            // Opaque up to 29 pixels from the centre, then fading to nothing at 32: a distance of
            // 30.5 gives 0.5. The clamp handles the middle and the cell's corners, where the
            // quotient leaves 0 to 1.
            float a = std::clamp((kCell / 2.0f - d) / 3.0f, 0.0f, 1.0f);
            std::uint8_t* p = &atlas->pixels[(std::size_t(y) * side + x) * 4];
            // With cells 0 to 15, red runs from 60 to 240 and green from 200 down to 65, so
            // neither overflows its byte.
            p[0] = std::uint8_t(60 + cell * 12);
            p[1] = std::uint8_t(200 - cell * 9);
            p[2] = std::uint8_t((x % kCell) * 3);
            p[3] = std::uint8_t(a * 255.0f);
        }
    }
    return atlas;
}

// x and y are the sprite's centre in pixels, rotation is in radians, and spin is the radians added
// each frame.
struct Sprite {
    int cell;
    float x, y, scale, rotation, spin, alpha;
};

// The generator starts afresh on each call, so the 100 sprites of the first round are also the
// first 100 of the larger ones. The order of the draws from it is part of the scene: swapping two
// of these lines changes every sprite.
std::vector<Sprite> makeSprites(int n) {
    Lcg random;
    std::vector<Sprite> sprites;
    for (int i = 0; i < n; ++i) {
        Sprite s;
        s.cell = int(random.next() * 16) % 16;
        s.x = 32 + random.next() * (kWidth - 64);
        s.y = 32 + random.next() * (kHeight - 64);
        s.scale = 0.5f + random.next() * 0.5f;
        s.rotation = random.next() * 2 * kPi - kPi;
        s.spin = (random.next() - 0.5f) * 0.1f;
        s.alpha = 0.6f + random.next() * 0.4f;
        sprites.push_back(s);
    }
    return sprites;
}

void spin(std::vector<Sprite>& sprites) {
    for (Sprite& s : sprites) {
        s.rotation += s.spin;
        // One turn back is enough, because a step is at most 0.05 radians: 3.17 becomes about
        // -3.11.
        if (s.rotation > kPi) s.rotation -= 2 * kPi;
        if (s.rotation <= -kPi) s.rotation += 2 * kPi;
    }
}

// The four corners of a sprite turned about its centre, with its atlas cell's uv.
void corners(const Sprite& s, SDL_Vertex out[4], SDL_Color colour) {
    const float atlas = float(kCell * kCellsPerRow);
    // Cell 9 starts at pixel (64, 128) of the 256-pixel atlas, so u0 is 0.25, v0 is 0.5 and du is
    // 0.25.
    const float u0 = float((s.cell % kCellsPerRow) * kCell) / atlas, v0 = float((s.cell / kCellsPerRow) * kCell) / atlas;
    const float du = kCell / atlas;
    const float h = kCell * s.scale / 2.0f, c = std::cos(s.rotation), sn = std::sin(s.rotation);
    // Clockwise from the top left, in the same order as the uv table; the index list in
    // PlainScene::frame relies on it.
    const float local[4][2] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
    const float uv[4][2] = {{u0, v0}, {u0 + du, v0}, {u0 + du, v0 + du}, {u0, v0 + du}};
    for (int i = 0; i < 4; ++i) {
        // With y pointing down, a positive angle turns clockwise: at 90 degrees the top left
        // corner lands at the top right.
        out[i].position = {s.x + local[i][0] * c - local[i][1] * sn, s.y + local[i][0] * sn + local[i][1] * c};
        out[i].color = colour;
        out[i].tex_coord = {uv[i][0], uv[i][1]};
    }
}

// The plain loop: one SDL call per sprite, on a texture of the same picture.
class PlainScene {
public:
    PlainScene(SDL_Renderer* renderer, const display::Bitmap& atlas, bool copyEx) : renderer_(renderer), copyEx_(copyEx) {
        texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, atlas.width, atlas.height);
        std::vector<std::uint8_t> argb(atlas.pixels.size());
        // The bitmap holds its bytes as R, G, B, A, while the texture takes packed ARGB, so the
        // channels are reordered before the upload.
        SDL_ConvertPixels(atlas.width, atlas.height, SDL_PIXELFORMAT_RGBA32, atlas.pixels.data(), atlas.width * 4,
                          SDL_PIXELFORMAT_ARGB8888, argb.data(), atlas.width * 4);
        SDL_UpdateTexture(texture_, nullptr, argb.data(), atlas.width * 4);
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    }
    ~PlainScene() { SDL_DestroyTexture(texture_); }

    void frame(const std::vector<Sprite>& sprites) {
        SDL_SetRenderDrawColor(renderer_, 0x20, 0x30, 0x40, 255);
        SDL_RenderClear(renderer_);
        static const int indices[6] = {0, 1, 2, 0, 2, 3};
        for (const Sprite& s : sprites) {
            // Adding a half rounds to the nearest step: 0.85 gives 217, not 216.
            const Uint8 a = Uint8(s.alpha * 255.0f + 0.5f);
            if (copyEx_) {
                SDL_Rect src{(s.cell % kCellsPerRow) * kCell, (s.cell / kCellsPerRow) * kCell, kCell, kCell};
                const float side = kCell * s.scale;
                SDL_FRect dst{s.x - side / 2, s.y - side / 2, side, side};
                // The alpha stays set on the shared texture, so it has to be set again for each
                // sprite. The geometry path carries it in the vertex colours instead.
                SDL_SetTextureAlphaMod(texture_, a);
                // SDL wants degrees, and a null centre turns the sprite about the middle of dst,
                // which matches corners().
                SDL_RenderCopyExF(renderer_, texture_, &src, &dst, double(s.rotation) * 180.0 / double(kPi), nullptr,
                                  SDL_FLIP_NONE);
            } else {
                SDL_Vertex v[4];
                corners(s, v, SDL_Color{255, 255, 255, a});
                SDL_RenderGeometry(renderer_, texture_, v, 4, indices, 6);
            }
        }
        // SDL may queue draw calls; flushing makes the queued work happen inside the timed frame.
        SDL_RenderFlush(renderer_);
    }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    bool copyEx_;
};

// The same sprites as Images on a Stage, each over a Texture of one atlas cell, painted
// by the renderer.
class TreeScene {
public:
    // Cell, scale and alpha are set once here, and update() later moves only position and
    // rotation. Image i belongs to sprite i, and children are added in list order, so overlapping
    // sprites blend in the same order as in the plain loop.
    TreeScene(render::SdlRenderer& renderer, const std::shared_ptr<display::Bitmap>& atlas, const std::vector<Sprite>& sprites)
        : renderer_(renderer), stage_(std::make_shared<display::Stage>(kWidth, kHeight)) {
        auto whole = display::Texture::fromBitmap(atlas, "bench atlas");
        std::vector<std::shared_ptr<display::Texture>> cells;
        for (int cell = 0; cell < kCellsPerRow * kCellsPerRow; ++cell) {
            display::Rectangle region{double((cell % kCellsPerRow) * kCell), double((cell / kCellsPerRow) * kCell),
                                      double(kCell), double(kCell)};
            cells.push_back(display::Texture::fromTexture(*whole, region));
        }
        for (const Sprite& s : sprites) {
            auto image = std::make_shared<display::Image>(cells[std::size_t(s.cell)]);
            // With the pivot at the middle of the unscaled cell, x and y place the sprite's
            // centre, as they do in the plain loop.
            image->setPivotX(kCell / 2.0);
            image->setPivotY(kCell / 2.0);
            image->setScale(s.scale);
            image->setAlpha(s.alpha);
            stage_->addChild(image);
            images_.push_back(image);
        }
        update(sprites);
    }

    // Moves the tree to the sprites' state; the plain loop reads them straight.
    void update(const std::vector<Sprite>& sprites) {
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            images_[i]->setX(sprites[i].x);
            images_[i]->setY(sprites[i].y);
            images_[i]->setRotation(sprites[i].rotation);
        }
    }

    // Copying the sprites into the tree is part of the frame, so its cost counts in the tree's
    // time. The clear colour is the plain loop's.
    void frame(const std::vector<Sprite>& sprites) {
        update(sprites);
        renderer_.beginFrame(0x203040);
        stage_->paint(renderer_);
        renderer_.endFrame();
    }

private:
    render::SdlRenderer& renderer_;
    std::shared_ptr<display::Stage> stage_;
    std::vector<std::shared_ptr<display::Image>> images_;
};

// Sorts its own copy. An even count takes the upper of the two middle values: with 60 frames, the
// 31st smallest.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

template <typename Draw>
double timeMs(Draw&& draw) {
    auto start = std::chrono::steady_clock::now();
    draw();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 60;
    bool copyEx = true;  // the stricter baseline: SDL's fastest way to draw a turned sprite
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) {
            // atoi gives 0 for text that is not a number; the floor of 1 keeps the medians from
            // being empty and the division by frames valid.
            frames = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--plain" && i + 1 < argc) {
            // Any value other than copyex selects the geometry path.
            copyEx = std::string(argv[++i]) == "copyex";
        } else {
            std::fprintf(stderr, "usage: bench_frame [--frames N] [--plain copyex|geometry]\n");
            return 2;
        }
    }
    auto renderer = render::SdlRenderer::offscreen(kWidth, kHeight);
    if (!renderer) {
        std::fprintf(stderr, "bench_frame: no software renderer: %s\n", SDL_GetError());
        return 1;
    }
    auto atlas = makeAtlas();
    // Both scenes draw through the one renderer. Declared after it, this scene is destroyed first,
    // so its texture goes while the renderer still exists.
    PlainScene plain(renderer->sdl(), *atlas, copyEx);

    for (int n : {100, 500, 2000}) {
        auto sprites = makeSprites(n);
        TreeScene tree(*renderer, atlas, sprites);
        // Untimed frames first, so one-time set-up and buffer growth stay out of the times and the
        // allocation count.
        for (int warm = 0; warm < 5; ++warm) {
            tree.frame(sprites);
            plain.frame(sprites);
        }
        // Interleaved, so both paths see the same machine load.
        std::vector<double> treeMs, plainMs;
        // Needed for the count as well as the timing: the push_back into treeMs falls between the
        // two readings of the counter, so a growing vector would show up as allocations of the
        // tree.
        treeMs.reserve(std::size_t(frames));
        plainMs.reserve(std::size_t(frames));
        std::size_t treeAllocations = 0;
        for (int f = 0; f < frames; ++f) {
            // Outside both timings, and done once, so the two paths draw the same angles.
            spin(sprites);
            const std::size_t before = allocations;
            treeMs.push_back(timeMs([&] { tree.frame(sprites); }));
            treeAllocations += allocations - before;
            plainMs.push_back(timeMs([&] { plain.frame(sprites); }));
        }
        std::fprintf(stderr, "frame N=%d tree heap allocations per frame: %.1f\n", n, double(treeAllocations) / frames);
        const double t = median(treeMs), p = median(plainMs);
        // A ratio above 1 means the tree is slower: 3 ms against 2 ms prints 1.500.
        std::printf("frame N=%d tree_ms=%.3f plain_ms=%.3f ratio=%.3f\n", n, t, p, p > 0 ? t / p : 0.0);
        std::fflush(stdout);
    }
    return 0;
}
