#pragma once
#include <string>
#include <vector>

#include "platform/display/Painter.hpp"

// Keeps what the tree hands over, in order: quads, and clip pushes and pops as
// entries of their own.
class RecordingPainter : public display::Painter {
public:
    struct Entry {
        enum Kind { Quad, PushClip, PopClip } kind;
        display::PaintQuad quad;
        display::ScreenRect clip;
    };

    void draw(const display::PaintQuad& quad) override { entries.push_back({Entry::Quad, quad, {}}); }
    void pushClip(const display::ScreenRect& rect) override { entries.push_back({Entry::PushClip, {}, rect}); }
    void popClip() override { entries.push_back({Entry::PopClip, {}, {}}); }

    std::vector<display::PaintQuad> quads() const {
        std::vector<display::PaintQuad> out;
        for (const Entry& e : entries) {
            if (e.kind == Entry::Quad) out.push_back(e.quad);
        }
        return out;
    }

    std::vector<Entry> entries;
};
