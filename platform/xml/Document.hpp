#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/xml/Element.hpp"

namespace pugi {
class xml_document;
}

namespace xml {

// A parsed XML document that owns its elements' memory.
class Document {
public:
    // Parses the text; throws ParseError ("<source>: XML error at offset N: <reason>")
    // when it is not well-formed or has no root element. `source` names the input in
    // the message (a path, "font descriptor", ...).
    static Document parse(std::string_view text, std::string_view source = "XML");
    static Document parse(std::span<const std::uint8_t> bytes, std::string_view source = "XML");

    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;
    ~Document();

    // The document (root) element.
    Element root() const;
    // The root element, which must have that name; throws ParseError otherwise.
    Element root(std::string_view expectedName) const;

private:
    Document();
    std::unique_ptr<pugi::xml_document> doc_;
    std::string source_;
};

}  // namespace xml
