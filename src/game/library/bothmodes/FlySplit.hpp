#pragma once
#include <memory>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/TextureAtlas.hpp"

// The split of a splitting fly, the story's and the arcade's alike: three pieces, at the
// fly's point and at the two points half its size to the right and above and below it.
// Each piece is placed, put in the layer's per-frame list and holder; then all three go
// on the clock, then all three into the prey list, before the fly can leave it, so the
// list is never empty between the fly and its pieces. The fly then dies as its kind says.
struct FlySplit {
    template <class Piece, class Layer>
    static void into(const display::DisplayObject& fly, Layer& layer, const std::shared_ptr<display::TextureAtlas>& atlas) {
        const double halfWidth = fly.width() / 2;
        const double halfHeight = fly.height() / 2;
        const display::Point at[3] = {
            {fly.x(), fly.y()}, {fly.x() + halfWidth, fly.y() - halfHeight}, {fly.x() + halfWidth, fly.y() + halfHeight}};
        std::shared_ptr<Piece> pieces[3];
        for (int i = 0; i < 3; ++i) {
            pieces[i] = std::make_shared<Piece>(layer, atlas);
            pieces[i]->setX(at[i].x);
            pieces[i]->setY(at[i].y);
            pieces[i]->joinUpdates();
            if (layer.flysHolder) layer.flysHolder->addChild(pieces[i]);
        }
        for (const auto& piece : pieces) piece->addToJugler();
        for (const auto& piece : pieces) layer.hunts.push_back(piece);
    }
};
