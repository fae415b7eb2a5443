#pragma once
#include <memory>
#include <string>
#include <vector>

#include "FxAtlas.hpp"
#include "game/com/VisualEffector.hpp"
#include "game/core/display/screenlayer/GameLayer.hpp"
#include "platform/display/Stage.hpp"
#include "segment/GSegment.hpp"

namespace effectstest {

// A play layer that only holds its per-frame list.
class BareLayer : public GameLayer {
public:
    void pause() override {}
    void resume() override {}
};

// The debug lines written while it lives ("text" or "[Class] text").
class DebugLines {
public:
    DebugLines() {
        previous_ = GSegment::DEBUGGER;
        GSegment::DEBUGGER = [this](std::string_view text, std::string_view from) {
            lines.push_back(from.empty() ? std::string(text) : "[" + std::string(from) + "] " + std::string(text));
        };
    }
    ~DebugLines() { GSegment::DEBUGGER = previous_; }
    DebugLines(const DebugLines&) = delete;
    DebugLines& operator=(const DebugLines&) = delete;
    bool any(const std::string& fragment) const {
        for (const auto& line : lines) {
            if (line.find(fragment) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::string> lines;

private:
    GSegment::DebugWriter previous_;
};

// The pictures of the effects atlas, at sizes that keep the layouts easy to check.
inline std::vector<std::string> fxPictures() {
    return {"ten:40x30",       "fifteen:40x30",     "twenty:44x30",     "twentyfive:48x30",      "thirty:44x30",
            "thirtyfive:48x30", "forty:44x30",      "fifty:44x30",      "sixty:44x30",           "minusten:50x30",
            "minusfifteen:50x30", "minustwenty:54x30", "minustwentyfive:58x30", "minusthirty:54x30", "none:32x32",
            "liveicon:36x32",   "potionbee:40x40",  "potionfly:40x40",  "supertarget:40x40",     "superspeed:40x40",
            "supertangue:40x40", "onelife:40x40",   "bonus:50x24",      "combo:90x36",           "superrisked:130x36",
            "nonstophits:120x36", "shockfx01:80x60", "shockfx02:80x60",  "shockfx03:80x60"};
}

// A play layer on a stage with its effects layer, as a part holds them.
struct EffectsRig {
    explicit EffectsRig(std::shared_ptr<display::TextureAtlas> atlas = atlasOf(fxPictures())) {
        stage->addChild(layer);
        effector = std::make_shared<VisualEffector>(layer.get(), std::move(atlas));
        layer->addChild(effector);
    }
    // One pass of the layer's per-frame list.
    void pass() { layer->updates.run(); }
    // The picture names shown by the live effect at that index of the holder, in child order.
    std::vector<std::string> picturesOf(int index) const;
    std::shared_ptr<display::Stage> stage = std::make_shared<display::Stage>(1136, 768);
    std::shared_ptr<BareLayer> layer = std::make_shared<BareLayer>();
    std::shared_ptr<VisualEffector> effector;
};

inline std::vector<std::string> EffectsRig::picturesOf(int index) const {
    std::vector<std::string> names;
    auto fx = std::dynamic_pointer_cast<display::DisplayObjectContainer>(effector->fxHolder->getChildAt(index));
    if (!fx) return names;
    for (int i = 0; i < fx->numChildren(); ++i) {
        if (auto image = std::dynamic_pointer_cast<display::Image>(fx->getChildAt(i))) {
            const std::string& origin = image->texture()->origin();
            names.push_back(origin.substr(origin.find('#') + 1));
        }
    }
    return names;
}

}  // namespace effectstest
