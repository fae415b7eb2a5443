#pragma once
#include <memory>
#include <string>

#include "platform/display/Bitmap.hpp"
#include "platform/display/Texture.hpp"

// A texture with real (blank) pixels of the given size.
inline std::shared_ptr<display::Texture> pictureTexture(int width, int height, std::string origin = "picture") {
    return display::Texture::fromBitmap(std::make_shared<display::Bitmap>(width, height), std::move(origin));
}
