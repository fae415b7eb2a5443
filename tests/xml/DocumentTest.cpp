/*
 * Checks the XML reader: text or bytes are parsed into a document, whose elements are then walked
 * and asked for attributes. Reading is lenient, as absent children and unusable numbers give empty
 * or zero values, while malformed text and a wrong root name throw a ParseError.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/xml/Document.hpp"
#include "platform/xml/ParseError.hpp"

namespace {

TEST(XmlDocument, AttributesHaveDefaultsWhenAbsent) {
    const auto doc = xml::Document::parse(R"(<level name="levelA" lockPosX="38.5" goal="620" bad="x1"/>)");
    const xml::Element level = doc.root();
    EXPECT_EQ(level.name(), "level");
    EXPECT_EQ(level.text("name"), "levelA");
    EXPECT_EQ(level.text("title"), "");
    EXPECT_DOUBLE_EQ(level.number("lockPosX"), 38.5);
    EXPECT_DOUBLE_EQ(level.number("lockPosY"), 0);
    EXPECT_EQ(level.integer("goal"), 620);
    EXPECT_EQ(level.integer("missing"), 0);
    // An attribute that is present but not a number reads as 0, just like a missing one;
    // hasAttribute is what tells an absent attribute from the rest.
    EXPECT_DOUBLE_EQ(level.number("bad"), 0);
    EXPECT_TRUE(level.hasAttribute("goal"));
    EXPECT_FALSE(level.hasAttribute("title"));
}

TEST(XmlDocument, NonFiniteNumbersReadAsZero) {
    // Common number parsers such as strtod accept these words, and a NaN or infinity let through
    // would spread into later arithmetic.
    const auto doc = xml::Document::parse(R"(<a w="nan" h="inf" d="-infinity"/>)");
    EXPECT_DOUBLE_EQ(doc.root().number("w"), 0);
    EXPECT_DOUBLE_EQ(doc.root().number("h"), 0);
    EXPECT_DOUBLE_EQ(doc.root().number("d"), 0);
}

TEST(XmlDocument, WalksChildElementsInOrderSkippingText) {
    const auto doc = xml::Document::parse(
        "<gameLevels> text <level name='a'/><!-- c --><other name='b'/><level name='c'>"
        "<parts><part name='p1'/><part name='p2'/></parts></level></gameLevels>");
    std::vector<std::string> all;
    for (const auto& e : doc.root().children()) all.push_back(e.text("name"));
    EXPECT_EQ(all, (std::vector<std::string>{"a", "b", "c"}));
    std::vector<std::string> levels;
    for (const auto& e : doc.root().children("level")) levels.push_back(e.text("name"));
    EXPECT_EQ(levels, (std::vector<std::string>{"a", "c"}));
    // The index counts only the children of the given name, so [1] is level c although it is the
    // third child element.
    const auto parts = doc.root().children("level")[1].child("parts").children("part");
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[1].text("name"), "p2");
}

TEST(XmlDocument, MissingChildIsEmptyAndAnswersDefaults) {
    const auto doc = xml::Document::parse("<font/>");
    const xml::Element info = doc.root().child("info");
    EXPECT_FALSE(info);
    EXPECT_EQ(info.text("face"), "");
    // Lookups on an empty element give empty results again, so a chain of calls needs no check at
    // each step.
    EXPECT_TRUE(info.child("deeper").children().empty());
}

TEST(XmlDocument, ParseErrorNamesSourceOffsetAndReason) {
    try {
        xml::Document::parse("<a><b></a>", "menu.xml");
        // Reached only if parse returns without throwing.
        FAIL() << "expected a parse error";
    } catch (const xml::ParseError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("menu.xml"), std::string::npos) << message;
        EXPECT_NE(message.find("offset"), std::string::npos) << message;
        EXPECT_GT(error.offset(), 0);
        // The text is 10 characters long, so the offset must fall within it or at its end.
        EXPECT_LE(error.offset(), 10);
    }
}

TEST(XmlDocument, RejectsEmptyTextAndAttributesRunTogether) {
    EXPECT_THROW(xml::Document::parse(""), xml::ParseError);
    EXPECT_THROW(xml::Document::parse("   "), xml::ParseError);
    // XML requires white space between attributes, so this is an error and not two values read
    // leniently.
    EXPECT_THROW(xml::Document::parse(R"(<level lockPosX="38"lockPosY="130"/>)"), xml::ParseError);
}

TEST(XmlDocument, ParsesBytesAndChecksTheRootName) {
    const std::string text = "<TextureAtlas imagePath='a.png'/>";
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    const auto doc = xml::Document::parse(bytes, "a.xml");
    EXPECT_EQ(doc.root("TextureAtlas").text("imagePath"), "a.png");
    try {
        // Naming the root makes it a checked access: another name throws, while root() without one
        // takes any.
        doc.root("font");
        FAIL() << "expected a root error";
    } catch (const xml::ParseError& error) {
        EXPECT_EQ(std::string(error.what()), "a.xml: the root element is <TextureAtlas>, not <font>");
        // The text itself parsed well, so there is no position to report and the offset is -1.
        EXPECT_EQ(error.offset(), -1);
    }
}

}  // namespace
