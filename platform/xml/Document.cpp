/*
 * Parses text into a pugixml tree held on the heap and turns failures into ParseError. Both
 * parse() overloads end in the text one, and root() hands out Element handles into that tree, so
 * the Document must outlive them.
 */
#include "platform/xml/Document.hpp"

#include <pugixml.hpp>
#include <string>

#include "platform/xml/ParseError.hpp"

namespace xml {

Document::Document() : doc_(std::make_unique<pugi::xml_document>()) {}
// Moving passes on only the pointer to the tree, so Elements taken earlier stay valid under the
// new owner.
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;
Document::~Document() = default;

Document Document::parse(std::span<const std::uint8_t> bytes, std::string_view source) {
    return parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), source);
}

Document Document::parse(std::string_view text, std::string_view source) {
    Document document;
    document.source_ = source;
    // load_buffer copies the text, so the caller's buffer may go afterwards; the bytes are read as
    // UTF-8 whatever the XML declaration says.
    const pugi::xml_parse_result result =
        document.doc_->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        throw ParseError(std::string(source) + ": XML error at offset " + std::to_string(result.offset) +
                             ": " + result.description(),
                         result.offset);
    }
    if (!document.doc_->document_element()) {
        throw ParseError(std::string(source) + ": XML error: the document has no root element", -1);
    }
    return document;
}

Element Document::root() const {
    return Element(doc_->document_element());
}

Element Document::root(std::string_view expectedName) const {
    const Element element = root();
    if (element.name() != expectedName) {
        throw ParseError(source_ + ": the root element is <" + std::string(element.name()) + ">, not <" +
                             std::string(expectedName) + ">",
                         -1);
    }
    return element;
}

}  // namespace xml
