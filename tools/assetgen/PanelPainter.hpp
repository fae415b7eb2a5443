#pragma once
// Panels, banners and captions: the boards that hold texts, and outlined words.
#include <string>
#include <vector>

#include "tools/assetgen/Canvas.hpp"

namespace assetgen {

class PanelPainter {
public:
    // A rounded board filling the canvas; labels are written down its left column, one per row.
    void board(const Canvas& c, Rgba face, const std::vector<std::string>& labels, double labelWidth) const;
    // A ribbon banner with a caption.
    void banner(const Canvas& c, Rgba face, const std::string& caption) const;
    // An outlined word filling the canvas (score marks, captions).
    void caption(const Canvas& c, const std::string& text, Rgba fill, Rgba outline) const;
    // A soft dark shade, stretched over whatever is behind a panel.
    void shade(const Canvas& c, double alpha) const;
};

}  // namespace assetgen
