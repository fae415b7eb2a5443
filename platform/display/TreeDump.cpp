/*
 * Writes the display tree as text, one line for each object, parents before their children.
 * writeObject() calls itself for a container's children in index order, with two more spaces of
 * indent at each level. Extra fields for texts and images are chosen by dynamic type.
 */
#include "platform/display/TreeDump.hpp"

#include <cstdio>
#include <string>

#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"

namespace display {

namespace {

std::string number(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string text = buffer;
    // Trims only what follows a point: 12.50 becomes 12.5 and 3.00 becomes 3, while a text without
    // one, such as "inf", stays whole.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    // A small negative such as -0.001 prints as -0.00 and is trimmed to -0.
    if (text == "-0") text = "0";
    return text;
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        // A raw line break would split the object's line in two.
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

void writeObject(const DisplayObject& object, int depth, std::ostream& out) {
    const Rectangle bounds = object.getBounds(nullptr);
    out << std::string(std::size_t(depth) * 2, ' ') << object.className() << " name=" << quoted(object.name())
        << " x=" << number(bounds.x) << " y=" << number(bounds.y) << " w=" << number(bounds.width)
        << " h=" << number(bounds.height) << " visible=" << (object.visible() ? 1 : 0)
        << " touchable=" << (object.touchable() ? 1 : 0);
    if (const auto* field = dynamic_cast<const TextField*>(&object)) out << " text=" << quoted(field->text());
    if (const auto* image = dynamic_cast<const Image*>(&object)) {
        // An image without a texture still gets the field, with empty quotes.
        out << " texture=" << quoted(image->texture() ? image->texture()->origin() : std::string());
    }
    out << '\n';
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object)) {
        for (int i = 0; i < container->numChildren(); ++i) writeObject(*container->getChildAt(i), depth + 1, out);
    }
}

}  // namespace

void writeTreeDump(const Stage& stage, std::ostream& out) {
    writeObject(stage, 0, out);
}

}  // namespace display
