#pragma once
#include <cstdint>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Texture.hpp"

namespace display {

// Hands one local-space rectangle to the painter: textured with the texture's region
// (nothing when it has no pixels), or solid in `color` when texture is null.
void paintRect(Painter& painter, const RenderState& state, BlendMode blend, const Rectangle& local,
               const Texture* texture, std::uint32_t color);

}  // namespace display
