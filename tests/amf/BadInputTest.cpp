// Bad bytes give a DecodeError naming the fault and its offset, never a crash or a hang.
#include <gtest/gtest.h>

#include "platform/amf/DecodeError.hpp"
#include "platform/amf/Decoder.hpp"
#include "platform/amf/EncodeError.hpp"
#include "platform/amf/Encoder.hpp"
#include "tests/amf/AmfTestSupport.hpp"

using namespace amftest;

namespace {

std::string repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

struct Bad {
    const char* what;
    std::string bytes;
    const char* message;
    std::size_t offset;
};

void expectDecodeError(const Bad& c) {
    try {
        amf::Decoder::decode(hex(c.bytes));
        ADD_FAILURE() << c.what << ": decoded";
    } catch (const amf::DecodeError& e) {
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        EXPECT_EQ(e.offset(), c.offset) << c.what << ": " << e.what();
    }
}

}  // namespace

TEST(AmfBadInput, EachFaultHasItsError) {
    const Bad cases[] = {
        {"nothing", "", "no bytes", 0},
        {"truncated integer", "04 81", "truncated", 2},
        {"truncated double", "05 3f f8 00", "truncated", 1},
        {"truncated date", "08 01 00 00", "truncated", 2},
        {"truncated object", "0a 13 03 41", "1 sealed members claimed, but only 0", 4},
        {"string longer than the data", "06 05 61", "2 string bytes claimed, but only 1", 2},
        {"byte array longer than the data", "0c 09 01 02", "4 byte array bytes claimed", 2},
        {"XML longer than the data", "0b 7f", "63 text bytes claimed", 2},
        {"string reference out of range", "06 02", "string reference 1 out of range (table holds 0)", 1},
        {"object reference out of range", "0a 00", "object reference 0 out of range", 1},
        {"traits reference out of range", "0a 05", "traits reference 1 out of range", 1},
        {"traits reference out of range, two-byte header", "0a 81 01", "traits reference 32 out of range", 1},
        {"reference to the array still being read", "09 03 01 09 00", "still being read", 4},
        {"externalizable traits", "0a 07 03 41", "externalizable traits (class 'A')", 1},
        {"unknown marker", "12", "unknown marker 0x12", 0},
        {"unknown marker inside an array", "09 03 01 ff", "unknown marker 0xff", 3},
        {"dense count beyond the bytes left", "09 bf ff ff ff 01", "134217727 array items claimed", 6},
        {"int vector count beyond the bytes left", "0d 09 00 00 00 00 01", "4 int vector items claimed", 3},
        {"double vector count beyond the bytes left", "0f 05 00 00 00 00 00 00 00 00 01", "2 double vector items", 3},
        {"object vector count beyond the bytes left", "10 07 00 01 01", "3 vector items claimed", 4},
        {"dictionary count beyond the bytes left", "11 05 00 01 01 01", "2 dictionary entries claimed", 3},
        {"sealed member count beyond the bytes left", "0a 73 01 03 78", "7 sealed members claimed, but only 2", 3},
        {"trailing bytes", "01 01", "1 bytes left after the value", 1},
        {"65 nested arrays", repeat("09 03 01 ", 65) + "01", "nesting deeper than 64", 194},
    };
    for (const auto& c : cases) expectDecodeError(c);
}

TEST(AmfBadInput, SixtyFourNestedArraysAreRead) {
    EXPECT_NO_THROW(amf::Decoder::decode(hex(repeat("09 03 01 ", 64) + "01")));
}

// Each array holds the one before it twice, by reference: a couple of hundred bytes that would
// expand to 2^40 values.
// Forty arrays, each holding the one inside it twice (the second time by reference):
// a few bytes that expand to 2^41 values. The encoder refuses to write it, and the same
// bytes from another writer are refused by the decoder.
TEST(AmfBadInput, ReferencesThatExpandBeyondTheLimitAreRefused) {
    auto inner = std::make_shared<amf::Array>();
    for (int i = 0; i < 40; ++i) {
        auto outer = std::make_shared<amf::Array>();
        outer->dense = {inner, inner};
        inner = outer;
    }
    EXPECT_THROW(amf::Encoder::encode(amf::Value(inner)), amf::EncodeError);

    // Outer arrays take object indexes 0 to 39 and the empty one 40; level k from the
    // inside refers back to its first item, index 41 - k.
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 40; ++i) bytes.insert(bytes.end(), {0x09, 0x05, 0x01});
    bytes.insert(bytes.end(), {0x09, 0x01, 0x01});
    for (int k = 1; k <= 40; ++k) bytes.push_back(static_cast<std::uint8_t>(2 * (41 - k)));
    EXPECT_THROW(amf::Decoder::decode(bytes), amf::DecodeError);
    bytes.resize(bytes.size() - 20);  // twenty levels close, twenty are cut: a plain truncation
    EXPECT_THROW(amf::Decoder::decode(bytes), amf::DecodeError);
}

TEST(AmfBadInput, EncoderRefusesWhatTheFormatCannotHold) {
    auto intVector = std::make_shared<amf::Vector>();
    intVector->kind = amf::VectorKind::Int;
    intVector->items = {std::int64_t{1} << 31};
    EXPECT_THROW(amf::Encoder::encode(amf::Value(intVector)), amf::EncodeError);

    auto deep = std::make_shared<amf::Array>();
    for (int i = 0; i < 64; ++i) {
        auto outer = std::make_shared<amf::Array>();
        outer->dense = {deep};
        deep = outer;
    }
    EXPECT_THROW(amf::Encoder::encode(amf::Value(deep)), amf::EncodeError);
}

// Cut anywhere, the prefix reader gives what was read whole and names the containers it
// was inside; whole bytes come back as decode gives them.
TEST(AmfBadInput, PrefixOfCutBytesHoldsWhatWasReadWhole) {
    auto inner = std::make_shared<amf::Array>();
    inner->dense = {1, 2};
    auto outer = std::make_shared<amf::Array>();
    outer->dense = {std::string("one"), amf::Value(inner), std::string("three")};
    const auto bytes = amf::Encoder::encode(amf::Value(outer));

    const auto whole = amf::Decoder::decodePrefix(bytes);
    EXPECT_TRUE(whole.error.empty());
    EXPECT_TRUE(whole.incomplete.empty());
    EXPECT_EQ(whole.value, amf::Decoder::decode(bytes));

    // 09 07 01 | 06 07 "one" | 09 05 01 04 01 04 02 | 06 0b "three": cut after the inner 1.
    const auto cut = amf::Decoder::decodePrefix(std::span(bytes).first(14));
    EXPECT_NE(cut.error.find("truncated"), std::string::npos) << cut.error;
    const auto* root = cut.value.getIf<std::shared_ptr<amf::Array>>();
    ASSERT_TRUE(root && *root);
    ASSERT_EQ((*root)->dense.size(), 2u);
    EXPECT_EQ((*root)->dense[0], amf::Value("one"));
    const auto* partial = (*root)->dense[1].getIf<std::shared_ptr<amf::Array>>();
    ASSERT_TRUE(partial && *partial);
    ASSERT_EQ((*partial)->dense.size(), 2u);
    EXPECT_EQ((*partial)->dense[0], amf::Value(1));
    EXPECT_TRUE((*partial)->dense[1].isUndefined());  // the item cut in the middle
    EXPECT_EQ(cut.incomplete, (std::vector<const void*>{root->get(), partial->get()}));
}
