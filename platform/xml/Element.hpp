#pragma once
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace xml {

// One element of a parsed document. A thin view over the parser's node: it never
// outlives the Document it came from. An empty Element (no such child) answers every
// question with its default, so readers can walk optional parts without checks.
class Element {
public:
    Element() = default;
    explicit Element(pugi::xml_node node) : node_(node) {}

    explicit operator bool() const { return bool(node_); }
    std::string_view name() const { return node_.name(); }

    bool hasAttribute(const char* attribute) const;
    // The attribute's text, "" when absent.
    std::string text(const char* attribute) const;
    // The attribute as a real; 0 when absent, not a number, or not finite.
    double number(const char* attribute) const;
    // The attribute as a whole number (leading digits, truncated); 0 when absent.
    int integer(const char* attribute) const;

    // The first child element of that name; an empty Element when there is none.
    Element child(const char* name) const;
    // Child elements in document order (only those of that name, when given).
    std::vector<Element> children() const;
    std::vector<Element> children(const char* name) const;

private:
    pugi::xml_node node_;
};

}  // namespace xml
