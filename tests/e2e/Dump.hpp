// The display tree as the runner's `dump` command writes it, read back: one object a
// line, children below their parent and indented two blanks deeper.
#pragma once

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace e2e {

// One display object of a dump, its bounds in screen pixels.
struct Shown {
    int depth = 0;
    std::string cls, name, text, texture;
    double x = 0, y = 0, w = 0, h = 0;
    bool visible = false, touchable = false;

    int centreX() const { return int(x + w / 2); }
    int centreY() const { return int(y + h / 2); }
    bool onScreen(int width, int height) const { return x >= 0 && y >= 0 && x + w <= width && y + h <= height; }
    bool within(const Shown& outer) const {
        return x >= outer.x && y >= outer.y && x + w <= outer.x + outer.w && y + h <= outer.y + outer.h;
    }
};

// The display tree as the runner dumps it: one object a line, children below their parent
// and indented two blanks deeper.
class Dump {
public:
    explicit Dump(const std::string& text) {
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            Shown s;
            const auto start = line.find_first_not_of(' ');
            if (start == std::string::npos) continue;
            s.depth = int(start / 2);
            const auto space = line.find(' ', start);
            s.cls = line.substr(start, space - start);
            s.name = quoted(line, " name=\"");
            s.text = quoted(line, " text=\"");
            s.texture = quoted(line, " texture=\"");
            const auto at = line.find("\" x=", space);
            int visible = 0, touchable = 0;
            if (at != std::string::npos)
                std::sscanf(line.c_str() + at + 1, " x=%lf y=%lf w=%lf h=%lf visible=%d touchable=%d", &s.x, &s.y, &s.w,
                            &s.h, &visible, &touchable);
            s.visible = visible != 0;
            s.touchable = touchable != 0;
            objects_.push_back(std::move(s));
        }
    }

    // The first object of that class (and name, when one is given).
    const Shown* find(const std::string& cls, const std::string& name = "") const {
        for (const auto& s : objects_)
            if (s.cls == cls && (name.empty() || s.name == name)) return &s;
        return nullptr;
    }
    // The first object whose texture ends with `suffix` ("#quitButton", "lnd_levelB.atfsoli").
    const Shown* textured(const std::string& suffix) const {
        for (const auto& s : objects_)
            if (s.texture.size() >= suffix.size() && s.texture.ends_with(suffix)) return &s;
        return nullptr;
    }
    std::vector<const Shown*> all(const std::string& cls) const {
        std::vector<const Shown*> found;
        for (const auto& s : objects_)
            if (s.cls == cls) found.push_back(&s);
        return found;
    }
    bool has(const std::string& cls) const { return find(cls) != nullptr; }
    // `s` (one of this dump's objects) is drawn: it and every object above it are visible.
    bool shown(const Shown* s) const {
        if (s == nullptr || !s->visible) return false;
        int depth = s->depth;
        for (auto i = s - objects_.data(); i-- > 0 && depth > 0;) {
            if (objects_[std::size_t(i)].depth >= depth) continue;
            if (!objects_[std::size_t(i)].visible) return false;
            depth = objects_[std::size_t(i)].depth;
        }
        return true;
    }
    // Every object, in the tree's order.
    std::vector<const Shown*> every() const {
        std::vector<const Shown*> found;
        for (const auto& s : objects_) found.push_back(&s);
        return found;
    }

    // What lies below `outer` (one of this dump's objects) in the tree: a dump of its own,
    // whose objects live as long as it does.
    Dump inside(const Shown* outer) const {
        Dump part;
        if (outer == nullptr) return part;
        for (auto it = objects_.begin() + (outer - objects_.data()) + 1; it != objects_.end() && it->depth > outer->depth;
             ++it)
            part.objects_.push_back(*it);
        return part;
    }
    // The children of `outer`, one level down.
    std::vector<Shown> children(const Shown* outer) const {
        std::vector<Shown> found;
        for (const auto& s : inside(outer).objects_)
            if (s.depth == outer->depth + 1) found.push_back(s);
        return found;
    }

private:
    Dump() = default;
    static std::string quoted(const std::string& line, const std::string& key) {
        const auto at = line.find(key);
        if (at == std::string::npos) return {};
        const auto from = at + key.size();
        const auto to = line.find('"', from);
        return line.substr(from, to == std::string::npos ? std::string::npos : to - from);
    }
    std::vector<Shown> objects_;
};

}  // namespace e2e
