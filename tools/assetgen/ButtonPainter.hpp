#pragma once
// Buttons of the menus, the HUD and the panels: a round or pill-shaped face with an icon or a caption.
#include <string>

#include "tools/assetgen/Canvas.hpp"

namespace assetgen {

enum class Icon { None, Pause, Play, Repeat, Next, Close, Info, Music, Sound, Gear, Share, Home };

struct ButtonLook {
    Rgba face = palette::button;
    Icon icon = Icon::None;
    std::string caption;  // drawn when icon is None
    bool crossed = false; // the muted state of a switch
    bool round = true;
};

class ButtonPainter {
public:
    void paint(const Canvas& c, const ButtonLook& look) const;
    void icon(const Canvas& c, Icon icon, double cx, double cy, double size) const;
};

}  // namespace assetgen
