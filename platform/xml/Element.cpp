/*
 * Reads attributes and children through a pugixml node handle; missing ones give empty values, so
 * lookups can be chained without checks.
 */
#include "platform/xml/Element.hpp"

#include <cmath>

namespace xml {

// True for an attribute with an empty value too, which text() cannot tell from a missing one.
bool Element::hasAttribute(const char* attribute) const {
    return bool(node_.attribute(attribute));
}

std::string Element::text(const char* attribute) const {
    return node_.attribute(attribute).as_string("");
}

double Element::number(const char* attribute) const {
    const double value = node_.attribute(attribute).as_double(0.0);
    // Text such as "nan" or "inf" also becomes 0.
    return std::isfinite(value) ? value : 0.0;
}

int Element::integer(const char* attribute) const {
    return node_.attribute(attribute).as_int(0);
}

Element Element::child(const char* name) const {
    return Element(node_.child(name));
}

std::vector<Element> Element::children() const {
    std::vector<Element> out;
    for (pugi::xml_node node = node_.first_child(); node; node = node.next_sibling()) {
        // Text nodes are siblings too, so only elements are kept.
        if (node.type() == pugi::node_element) out.emplace_back(node);
    }
    return out;
}

std::vector<Element> Element::children(const char* name) const {
    std::vector<Element> out;
    for (pugi::xml_node node = node_.child(name); node; node = node.next_sibling(name)) {
        out.emplace_back(node);
    }
    return out;
}

}  // namespace xml
