// Byte-exact encodings, each worked out by hand from the format's definition.
#include <gtest/gtest.h>

#include <optional>

#include "platform/amf/Decoder.hpp"
#include "platform/amf/Encoder.hpp"
#include "platform/amf/Marker.hpp"
#include "tests/amf/AmfTestSupport.hpp"

using namespace amftest;
using amf::Value;

namespace {

// Makes a new node on each call, so a reference in the expected bytes can only come from a test
// that puts one pointer in two places.
std::shared_ptr<amf::Array> array(std::vector<Value> dense, std::vector<amf::Member> assoc = {}) {
    auto a = std::make_shared<amf::Array>();
    a->dense = std::move(dense);
    a->assoc = std::move(assoc);
    return a;
}

// The order x, then y is part of the expected bytes. The typed object starts with 0x23, which is
// two sealed members (2 << 4) plus 3 for an inline object with inline traits, and lists 78 before
// 79.
std::shared_ptr<amf::Object> point(int x, int y) { return amf::makeObject("Point", {{"x", x}, {"y", y}}); }

// Only the object kind writes typeName; the number kinds pass an empty one and their bytes go
// straight from the fixed flag to the items.
std::shared_ptr<amf::Vector> vector(amf::VectorKind kind, bool fixed, std::string typeName, std::vector<Value> items) {
    auto v = std::make_shared<amf::Vector>();
    v->kind = kind;
    v->fixed = fixed;
    v->typeName = std::move(typeName);
    v->items = std::move(items);
    return v;
}

// One row, checked in both directions: value must encode to bytes, and bytes must decode to
// decoded, or to value where decoded is not set.
struct Case {
    const char* what;
    Value value;
    const char* bytes;
    std::optional<Value> decoded = std::nullopt;  // when reading gives another kind back
};

// Each row is encoded by a call of its own, so its strings and traits appear in full and no row
// depends on its neighbours. The round-trip test below also puts these values into one tree, so a
// new row has to survive there too.
std::vector<Case> singleValues() {
    auto date = std::make_shared<amf::Date>();
    date->millis = 0;
    auto xml = std::make_shared<amf::Xml>();
    xml->text = "<a/>";
    auto xmlDoc = std::make_shared<amf::XmlDocument>();
    xmlDoc->text = "<a/>";
    auto bytes = std::make_shared<amf::ByteArray>();
    bytes->bytes = {1, 2, 3};
    auto dictionary = std::make_shared<amf::Dictionary>();
    // The flag is the 01 after the entry count: 11, then 03 for one inline entry (1 << 1 | 1), 01
    // for weak, then the key "k" and the value true.
    dictionary->weak = true;
    dictionary->entries.emplace_back(Value("k"), Value(true));
    // Integers carry seven bits a byte with the high bit meaning "more follows", except that a
    // fourth byte carries all eight: 128 is 81 00, 2097152 is 80 c0 80 00. Lengths and counts are
    // shifted left by one with the low bit set for inline data, so the five bytes of "hello" give
    // 0b.
    return {
        {"undefined", Value(), "00"},
        {"null", Value(nullptr), "01"},
        {"false", Value(false), "02"},
        {"true", Value(true), "03"},
        {"integer 0", Value(0), "04 00"},
        {"integer 127", Value(127), "04 7f"},
        {"integer 128", Value(128), "04 81 00"},
        {"integer 16383", Value(16383), "04 ff 7f"},
        {"integer 16384", Value(16384), "04 81 80 00"},
        {"integer 2097151", Value(2097151), "04 ff ff 7f"},
        {"integer 2097152", Value(2097152), "04 80 c0 80 00"},
        {"integer 620", Value(620), "04 84 6c"},
        {"largest integer", Value(268435455), "04 bf ff ff ff"},
        {"integer -1", Value(-1), "04 ff ff ff ff"},
        {"smallest integer", Value(-268435456), "04 c0 80 80 00"},
        {"2^28 as double", Value(268435456), "05 41 b0 00 00 00 00 00 00", Value(268435456.0)},
        {"-(2^28 + 1) as double", Value(-268435457), "05 c1 b0 00 00 01 00 00 00", Value(-268435457.0)},
        {"double 1.5", Value(1.5), "05 3f f8 00 00 00 00 00 00"},
        {"double 5 stays double", Value(5.0), "05 40 14 00 00 00 00 00 00"},
        {"empty string", Value(""), "06 01"},
        {"string", Value("hello"), "06 0b 68 65 6c 6c 6f"},
        {"UTF-8 string", Value("\xc3\xa9"), "06 05 c3 a9"},
        {"XML document", Value(xmlDoc), "07 09 3c 61 2f 3e"},
        {"date", Value(date), "08 01 00 00 00 00 00 00 00 00"},
        {"dense array", Value(array({1, 2})), "09 05 01 04 01 04 02"},
        {"associative array", Value(array({true}, {{"a", 1}})), "09 03 03 61 04 01 01 03"},
        {"anonymous object", Value(amf::makeAnonymous({{"a", 1}})), "0a 0b 01 03 61 04 01 01"},
        {"typed object", Value(point(1, 2)), "0a 23 0b 50 6f 69 6e 74 03 78 03 79 04 01 04 02"},
        {"XML", Value(xml), "0b 09 3c 61 2f 3e"},
        {"byte array", Value(bytes), "0c 07 01 02 03"},
        {"int vector", Value(vector(amf::VectorKind::Int, false, "", {1, -1})), "0d 05 00 00 00 00 01 ff ff ff ff"},
        {"uint vector", Value(vector(amf::VectorKind::Uint, false, "", {std::int64_t{4294967295}})), "0e 03 00 ff ff ff ff"},
        {"fixed double vector", Value(vector(amf::VectorKind::Double, true, "", {0.5})), "0f 03 01 3f e0 00 00 00 00 00 00"},
        {"object vector", Value(vector(amf::VectorKind::Object, false, "Point", {})), "10 01 00 0b 50 6f 69 6e 74"},
        {"weak dictionary", Value(dictionary), "11 03 01 06 03 6b 03"},
    };
}

// The three reference tables.
std::vector<Case> references() {
    // Each of these pointers goes into its array twice. The array itself takes slot 0, so the node
    // is slot 1 and its second writing is the index shifted left with a clear low bit: 1 << 1 =
    // 02.
    auto shared = amf::makeAnonymous({});
    auto date = std::make_shared<amf::Date>();
    // Strings, traits and objects count their slots separately. "ab" is string 0, so its repeat is
    // 00. The second point's 01 is traits 0 (0 << 2 | 1): a new object of a known class, followed
    // by its values alone.
    return {
        {"repeated string is a reference, the empty string never",
         Value(array({"ab", "ab", "", " ", ""})), "09 0b 01 06 05 61 62 06 00 06 01 06 03 20 06 01"},
        {"member names share the string table",
         Value(array({"x", point(1, 2)})), "09 05 01 06 03 78 0a 23 0b 50 6f 69 6e 74 00 03 79 04 01 04 02"},
        {"second object of a class uses a traits reference",
         Value(array({point(1, 2), point(3, 4)})),
         "09 05 01 0a 23 0b 50 6f 69 6e 74 03 78 03 79 04 01 04 02 0a 01 04 03 04 04"},
        {"shared node written twice is an object reference (the array holds slot 0)",
         Value(array({shared, shared})), "09 05 01 0a 0b 01 01 0a 02"},
        {"shared date is an object reference",
         Value(array({date, date})), "09 05 01 08 01 00 00 00 00 00 00 00 00 08 02"},
    };
}

// Failures don't stop the loop, so one run reports each bad row by its name. Both sides go through
// toHex, so the spacing in the table doesn't matter.
void expectEncodings(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        auto bytes = amf::Encoder::encode(c.value);
        EXPECT_EQ(toHex(bytes), toHex(hex(c.bytes))) << c.what;
        // Reads the hand-written bytes and not the encoder's output, so matching mistakes in the
        // encoder and decoder can't cancel out. The decoder builds new nodes, which is why Values
        // have to compare by content here.
        EXPECT_EQ(amf::Decoder::decode(hex(c.bytes)), c.decoded.value_or(c.value)) << c.what;
    }
}

}  // namespace

TEST(AmfEncoding, EveryMarkerHasItsExactBytes) { expectEncodings(singleValues()); }

TEST(AmfEncoding, ReferenceTablesBothWays) { expectEncodings(references()); }

// Compares the two shared pointers themselves. Comparing Values would also pass for two separate
// empty objects, and the identity would go untested.
TEST(AmfEncoding, DecodedReferenceGivesBackTheSameNode) {
    auto value = amf::Decoder::decode(hex("09 05 01 0a 0b 01 01 0a 02"));
    const auto& items = (*value.getIf<std::shared_ptr<amf::Array>>())->dense;
    EXPECT_EQ(*items[0].getIf<std::shared_ptr<amf::Object>>(), *items[1].getIf<std::shared_ptr<amf::Object>>());
}

// The four bytes hold 29 bits, and a set top bit means 2^29 is subtracted: ff ff ff fe is
// 536870910, and 536870910 - 536870912 = -2.
TEST(AmfEncoding, IntegerIsSignExtendedOnRead) {
    EXPECT_EQ(amf::Decoder::decode(hex("04 ff ff ff fe")), Value(-2));
    EXPECT_EQ(amf::Decoder::decode(hex("04 c0 80 80 00")), Value(-268435456));
}

TEST(AmfEncoding, SealedAndDynamicMembersOfOneObject) {
    auto object = amf::makeObject("Point", {{"x", 1}});
    // Adds the 8 in 0x1b: 1 << 4 for the sealed x, 8 for dynamic, 3 for inline object and traits.
    object->dynamic = true;
    object->dynamicMembers = {{"tag", "a"}};
    // traits 0x1b: one sealed member, dynamic; then "tag" and the empty name that ends them.
    const char* bytes = "0a 1b 0b 50 6f 69 6e 74 03 78 04 01 07 74 61 67 06 03 61 01";
    EXPECT_EQ(toHex(amf::Encoder::encode(Value(object))), toHex(hex(bytes)));
    EXPECT_EQ(amf::Decoder::decode(hex(bytes)), Value(object));
}

// Every kind in one tree, with shared nodes and repeated strings, goes through and back.
TEST(AmfEncoding, TreeOfEveryKindRoundTrips) {
    std::vector<Value> items;
    for (const auto& c : singleValues()) items.push_back(c.value);
    for (const auto& c : references()) items.push_back(c.value);
    // Takes a copy of items, so the loop that later rewrites items leaves this tree alone. The
    // last item is also stored under "again", which makes it a shared node.
    auto all = array(items, {{"again", items.back()}, {"point", point(5, 6)}});
    auto root = amf::makeObject("Holder", {{"all", all}, {"first", items.front()}});
    root->dynamic = true;
    root->dynamicMembers = {{"all", all}};
    Value back = amf::Decoder::decode(amf::Encoder::encode(Value(root)));
    // Integers beyond 29 bits come back as doubles; compare against that.
    for (auto& item : items) {
        // Only top-level integers need this. The uint vector's 4294967295 sits inside its node, is
        // written as four plain bytes and comes back as an integer.
        if (const auto* i = item.getIf<std::int64_t>(); i && (*i < amf::kIntegerMin || *i > amf::kIntegerMax)) {
            item = Value(static_cast<double>(*i));
        }
    }
    // The associative part can be reused as it is, because neither "again" nor "point" holds an
    // integer outside the 29-bit range.
    auto expected = amf::makeObject("Holder", {{"all", array(items, all->assoc)}, {"first", items.front()}});
    expected->dynamic = true;
    expected->dynamicMembers = {{"all", expected->sealed[0].second}};
    EXPECT_EQ(back, Value(expected));
    const auto& object = **back.getIf<std::shared_ptr<amf::Object>>();
    // The content comparison above would accept two equal copies of the array, so this checks that
    // the sealed and the dynamic "all" are one node after decoding.
    EXPECT_EQ(*object.sealed[0].second.getIf<std::shared_ptr<amf::Array>>(),
              *object.dynamicMembers[0].second.getIf<std::shared_ptr<amf::Array>>());
}
