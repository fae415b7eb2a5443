#pragma once
#include <SDL.h>

#include <vector>

#include "platform/display/Painter.hpp"

namespace render {

// Quads gathered for one SDL_RenderGeometry call. The vertex and index buffers keep
// their memory from frame to frame, so a steady frame allocates nothing.
class GeometryBatch {
public:
    // Room for a busy screen from the start; more is added once and kept.
    static constexpr std::size_t initialQuads = 512;
    GeometryBatch();

    void add(const display::PaintQuad& quad, SDL_Color colour);
    bool empty() const { return vertices_.empty(); }

    // Draws what was gathered with `texture` (null: solid colour) and starts empty again.
    void flush(SDL_Renderer* renderer, SDL_Texture* texture);
    void discard() { vertices_.clear(); }

private:
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;  // two triangles a quad, grown as needed and never rebuilt
};

}  // namespace render
