/*
 * Quads pile up as four vertices each until a flush draws them in one call and clears the vertices
 * but not the indices.
 */
#include "platform/render/GeometryBatch.hpp"

namespace render {

GeometryBatch::GeometryBatch() {
    vertices_.reserve(initialQuads * 4);
    indices_.reserve(initialQuads * 6);
}

void GeometryBatch::add(const display::PaintQuad& quad, SDL_Color colour) {
    for (const display::PaintVertex& corner : quad.corners) {
        vertices_.push_back(SDL_Vertex{SDL_FPoint{corner.x, corner.y}, colour, SDL_FPoint{corner.u, corner.v}});
    }
    const int first = int(vertices_.size()) - 4;
    // The indices depend only on a quad's position, so they outlive a flush: the third quad starts
    // at vertex 8 and adds 8, 9, 10, 8, 10, 11 once.
    if (indices_.size() < vertices_.size() / 4 * 6) {
        // Corners run top-left, top-right, bottom-right, bottom-left.
        for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + i);
    }
}

void GeometryBatch::flush(SDL_Renderer* renderer, SDL_Texture* texture) {
    if (vertices_.empty()) return;
    const int quads = int(vertices_.size() / 4);
    SDL_RenderGeometry(renderer, texture, vertices_.data(), int(vertices_.size()), indices_.data(), quads * 6);
    vertices_.clear();
}

}  // namespace render
