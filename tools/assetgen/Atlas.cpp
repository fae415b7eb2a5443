/*
 * Packs a list of pictures into one page, then renders the page, an XML descriptor of where each
 * picture lies and a labelled sheet. Packing runs in the constructor, so the page size and
 * placements are set before an output method can read them. placements_ runs parallel to
 * pictures_; the page and the descriptor both read it and therefore agree.
 */
#include "tools/assetgen/Atlas.hpp"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace assetgen {

Atlas::Atlas(std::string imageName, std::vector<Picture> pictures)
    : imageName_(std::move(imageName)), pictures_(std::move(pictures)) {
    pack();
}

// Tries the candidate pages in order and keeps the first that takes every picture. Members change
// only on success; when no size fits, the throw leaves the constructor and no Atlas exists.
void Atlas::pack() {
    // Smallest power-of-two page (by area, then squarer) that holds every picture.
    std::vector<std::pair<int, int>> sizes;
    for (int w = 32; w <= kMaxPage; w *= 2)
        for (int h = 32; h <= kMaxPage; h *= 2)
            if (h <= w * 2 && w <= h * 2) sizes.emplace_back(w, h);
    std::stable_sort(sizes.begin(), sizes.end(), [](auto a, auto b) {
        const long aa = static_cast<long>(a.first) * a.second, bb = static_cast<long>(b.first) * b.second;
        if (aa != bb) return aa < bb;
        // Sides differ by a factor of two at most, so equal areas are a page and its transpose: 64
        // x 32 goes before 32 x 64.
        return a.first > b.first;
    });
    for (auto [w, h] : sizes) {
        std::vector<stbrp_rect> rects(pictures_.size());
        for (std::size_t i = 0; i < pictures_.size(); ++i) {
            rects[i].id = static_cast<int>(i);
            // The gap goes on the right and bottom only and counts against the page, so a picture
            // side may be 2046 at most.
            rects[i].w = pictures_[i].width + kPadding;
            rects[i].h = pictures_[i].height + kPadding;
        }
        // With fewer nodes than page columns, stb_rect_pack may round widths up and waste room.
        std::vector<stbrp_node> nodes(static_cast<std::size_t>(w));
        stbrp_context ctx;
        stbrp_init_target(&ctx, w, h, nodes.data(), w);
        if (stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size())) == 1) {
            placements_.assign(pictures_.size(), {});
            for (const auto& r : rects) placements_[static_cast<std::size_t>(r.id)] = {r.x, r.y};
            pageWidth_ = w;
            pageHeight_ = h;
            return;
        }
    }
    throw std::runtime_error("atlas " + imageName_ + " does not fit a 2048 x 2048 page");
}

std::vector<std::uint8_t> Atlas::pagePng() const {
    Canvas page(pageWidth_, pageHeight_);
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        const Picture& p = pictures_[i];
        // A canvas of the picture's own size lets it draw from 0,0 and cuts off what would spill
        // into a neighbour.
        Canvas c(p.width, p.height);
        p.paint(c);
        page.paint(c, placements_[i].x, placements_[i].y);
    }
    return page.png();
}

std::string Atlas::descriptor() const {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextureAtlas imagePath=\"" + imageName_ + "\">\n";
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        const Picture& p = pictures_[i];
        xml += "  <SubTexture name=\"" + p.name + "\" x=\"" + std::to_string(placements_[i].x) + "\" y=\"" +
               std::to_string(placements_[i].y) + "\" width=\"" + std::to_string(p.width) + "\" height=\"" +
               std::to_string(p.height) + "\"/>\n";
    }
    xml += "</TextureAtlas>\n";
    return xml;
}

std::vector<std::uint8_t> Atlas::contactSheetPng() const {
    constexpr int kCaption = 18, kGap = 10, kRowWidth = 1600;
    // Lay the pictures out in rows, left to right.
    std::vector<Placement> at(pictures_.size());
    int x = kGap, y = kGap, rowHeight = 0, width = 0;
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        // An estimate, not a measurement: ten characters give 66 + 60 = 126, with the 60 for the
        // size text after the name.
        const int labelWidth = static_cast<int>(pictures_[i].name.size() * 6.6) + 60;
        const int w = std::max(pictures_[i].width, labelWidth), h = pictures_[i].height + kCaption;
        // The x > kGap test keeps an over-wide picture that already starts a row from opening
        // another below an empty one.
        if (x + w + kGap > kRowWidth && x > kGap) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        at[i] = {x, y};
        x += w + kGap;
        rowHeight = std::max(rowHeight, h);
        width = std::max(width, x);
    }
    const int height = y + rowHeight + kGap;
    Canvas sheet(std::max(width, 200), height);
    cairo_rectangle(sheet.cr(), 0, 0, sheet.width(), sheet.height());
    sheet.fill(Rgba::hex(0x808890));
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        const Picture& p = pictures_[i];
        for (int cy = 0; cy < p.height; cy += 8)
            for (int cx = 0; cx < p.width; cx += 8) {
                // Edge cells are cut to the picture: a width of 20 gives 8, 8 and 4.
                cairo_rectangle(sheet.cr(), at[i].x + cx, at[i].y + cy, std::min(8, p.width - cx), std::min(8, p.height - cy));
                sheet.fill(((cx + cy) / 8) % 2 ? Rgba::hex(0xc8c8c8) : Rgba::hex(0xe8e8e8));
            }
        Canvas c(p.width, p.height);
        p.paint(c);
        sheet.paint(c, at[i].x, at[i].y);
        cairo_save(sheet.cr());
        cairo_select_font_face(sheet.cr(), "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(sheet.cr(), 11);
        sheet.source(palette::black);
        cairo_move_to(sheet.cr(), at[i].x, at[i].y + p.height + 13);
        const std::string label = p.name + " " + std::to_string(p.width) + "x" + std::to_string(p.height);
        cairo_show_text(sheet.cr(), label.c_str());
        cairo_restore(sheet.cr());
    }
    return sheet.png();
}

}  // namespace assetgen
