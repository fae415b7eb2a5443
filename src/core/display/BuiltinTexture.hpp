#pragma once
#include <memory>
#include <string>

#include "assets/EmbededAssets.hpp"
#include "platform/display/Texture.hpp"

// A texture of a picture built into the program. A picture that is missing or does not
// decode gives an empty 1 x 1 texture and an error line, so the screen is still built.
class BuiltinTexture {
public:
    static std::shared_ptr<display::Texture> make(EmbededAssets::Bytes bytes, const std::string& name);
};
