// A record tree goes through its class aliases and back; a reader accepts any valid
// encoding of it.
#include <gtest/gtest.h>

#include "platform/amf/ClassRegistry.hpp"
#include "tests/amf/AmfTestSupport.hpp"

using namespace amftest;

namespace {

// Two parts in one chapter and a second chapter make class names, member names and traits repeat,
// so the round trip covers references as well as a set status and a score that isn't zero.
ProgressRecord twoChapters() {
    ProgressRecord tree;
    tree.userMapLevelData.push_back({"levelA", "", {
        std::make_shared<PartRecord>(PartRecord{"partA1", "completed", 620}),
        std::make_shared<PartRecord>(PartRecord{"partA2", "", 0}),
    }});
    tree.userMapLevelData.push_back({"levelB", "", {std::make_shared<PartRecord>(PartRecord{"partB1", "", 0})}});
    return tree;
}

// Gives the error's text, or "decoded" if the bytes were read. Exceptions of other types pass
// through and fail the test.
std::string decodeFailure(const amf::ClassRegistry& classes, const std::string& bytes) {
    try {
        classes.decode<ProgressRecord>(hex(bytes));
    } catch (const amf::DecodeError& e) {
        return e.what();
    }
    return "decoded";
}

// The first-run tree again, written in other valid ways.
const std::string kReferenceFree =
    "0a 13 21" + ascii("VisitedMapDataVO") + "21" + ascii("userMapLevelData") +
    "10 03 00 1f" + ascii("UserLevelDataVO") +
    "0a 33 1f" + ascii("UserLevelDataVO") + "09" + ascii("name") + "0d" + ascii("status") + "0b" + ascii("parts") +
    "06 0d" + ascii("levelA") + "01" +
    "10 03 00 27" + ascii("UserLevelPartDataVO") +
    "0a 33 27" + ascii("UserLevelPartDataVO") + "09" + ascii("name") + "0d" + ascii("status") + "0b" + ascii("score") +
    "06 0d" + ascii("partA1") + "01 04 00";

// Members in another order, an unknown member, a dynamic anonymous root, the status as
// an empty string, the score as a double and the lists as arrays.
const std::string kReordered =
    std::string("0a 0b 01") /* anonymous, dynamic, no sealed members */ +
    "21" + ascii("userMapLevelData") + "09 03 01" +
    "0a 43 1f" + ascii("UserLevelDataVO") + "0b" + ascii("parts") + "0b" + ascii("extra") + "0d" + ascii("status") +
    "09" + ascii("name") +
    "09 03 01" +
    "0a 43 27" + ascii("UserLevelPartDataVO") + "0b" + ascii("score") + "08" /* status */ + "0a" /* name */ +
    "0c" /* parts: unknown member name for a part */ +
    "05 00 00 00 00 00 00 00 00" + "06 01" + "06 0d" + ascii("partA1") + "03" +
    "03" /* extra */ + "06 01" /* status */ + "06 0d" + ascii("levelA") +
    "01" /* end of the root's dynamic members */;

}  // namespace

TEST(ClassRegistry, FirstRunTreeEncodesToTheKnownBytes) {
    auto classes = progressClasses();
    auto bytes = classes.encode(firstRun());
    EXPECT_EQ(bytes.size(), 130u);
    // Compared as hex so that a mismatch prints readable bytes. The line after it checks the other
    // direction, since a matching encoder alone says nothing about reading.
    EXPECT_EQ(toHex(bytes), toHex(hex(kFirstRunHex)));
    EXPECT_EQ(classes.decode<ProgressRecord>(hex(kFirstRunHex)), firstRun());
}

TEST(ClassRegistry, SecondPartUsesATraitsReference) {
    ProgressRecord tree;
    tree.userMapLevelData.push_back({"levelA", "", {
        std::make_shared<PartRecord>(PartRecord{"partA1", "completed", 620}),
        std::make_shared<PartRecord>(PartRecord{"partA2", "", 0}),
    }});
    // Up to the list of parts the bytes equal the first-run encoding, so they are cut from it. The
    // list then has 2 items (05 = 2 << 1 | 1), and the first part spells out its traits. The
    // second starts with 0a 09: inline object, traits entry 2, after those of the tree and the
    // chapter. 620 is 84 6c, as 4 * 128 + 108.
    std::string bytes = std::string(kFirstRunHex).substr(0, std::string(kFirstRunHex).find("10 03 00 27")) +
                        "10 05 00 27" + ascii("UserLevelPartDataVO") + "0a 33 0e 06 08 0b" + ascii("score") +
                        "06 0d" + ascii("partA1") + "06 13" + ascii("completed") + "04 84 6c" +
                        "0a 09 06 0d" + ascii("partA2") + "01 04 00";
    auto classes = progressClasses();
    EXPECT_EQ(toHex(classes.encode(tree)), toHex(hex(bytes)));
    EXPECT_EQ(classes.decode<ProgressRecord>(hex(bytes)), tree);
}

TEST(ClassRegistry, TreeRoundTrips) {
    auto classes = progressClasses();
    EXPECT_EQ(classes.decode<ProgressRecord>(classes.encode(twoChapters())), twoChapters());
    // Goes through the value tree without any bytes, so a failure here but not above, or the
    // reverse, tells which layer is at fault.
    auto value = classes.toValue(twoChapters());
    EXPECT_EQ(classes.fromValue<ProgressRecord>(value), twoChapters());
}

TEST(ClassRegistry, AnyValidEncodingOfTheTreeReadsTheSame) {
    auto classes = progressClasses();
    EXPECT_EQ(classes.decode<ProgressRecord>(hex(kReferenceFree)), firstRun());
    // Members are matched by name, not by place: the unknown ones are skipped, an anonymous root
    // passes for the expected class, a plain array serves as a list, and a score of 0.0 becomes
    // the int 0.
    EXPECT_EQ(classes.decode<ProgressRecord>(hex(kReordered)), firstRun());
}

TEST(ClassRegistry, ScoreAsADoubleIsTruncated) {
    amf::ClassRegistry classes = progressClasses();
    auto part = classes.fromValue<PartRecord>(amf::Value(amf::makeObject("UserLevelPartDataVO", {{"score", 620.9}})));
    EXPECT_EQ(part.score, 620);
    // Truncation goes towards zero: -3.7 gives -3, where rounding down would give -4. The object
    // has an empty class name, which is accepted for a part too.
    auto negative = classes.fromValue<PartRecord>(amf::Value(amf::makeObject("", {{"score", -3.7}})));
    EXPECT_EQ(negative.score, -3);
}

TEST(ClassRegistry, ValuesThatDoNotFitTheRecordAreDecodeErrors) {
    auto classes = progressClasses();
    // message is a fragment of the expected text. The values are built directly in memory, so
    // these cases test the step from value to record and not the byte reader.
    struct Case {
        const char* what;
        amf::Value value;
        const char* message;
        bool asTree = false;  // read as the whole tree, else as one part
    } cases[] = {
        {"root is not an object", amf::Value(1), "expected an object of class 'VisitedMapDataVO', found an integer", true},
        {"an object of another registered class",
         amf::Value(amf::makeObject("UserLevelDataVO", {})), "found class 'UserLevelDataVO'", true},
        {"a string for the score",
         amf::Value(amf::makeObject("UserLevelPartDataVO", {{"score", "x"}})), "expected a number, found a string"},
        {"a score beyond int", amf::Value(amf::makeObject("UserLevelPartDataVO", {{"score", 1e12}})), "out of"},
        {"a NaN score", amf::Value(amf::makeObject("UserLevelPartDataVO", {{"score", std::nan("")}})), "out of"},
        {"a number for a name", amf::Value(amf::makeObject("UserLevelPartDataVO", {{"name", 3}})), "expected a string"},
    };
    for (const auto& c : cases) {
        // Reaching ADD_FAILURE means that the value was accepted. An exception of another type
        // isn't caught here and ends the test as a failure.
        try {
            if (c.asTree) {
                classes.fromValue<ProgressRecord>(c.value);
            } else {
                classes.fromValue<PartRecord>(c.value);
            }
            ADD_FAILURE() << c.what << ": read";
        } catch (const amf::DecodeError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
            // No bytes were read, so there is no position to name and the offset stays empty.
            EXPECT_FALSE(e.offset().has_value());
        }
    }
    // Bytes that are faulty in themselves come out of the registry's decode as the same error
    // type: 0a 00 refers to object 0 before any object has been read.
    EXPECT_NE(decodeFailure(classes, "0a 00").find("out of range"), std::string::npos);
}

TEST(ClassRegistry, RegisteringAnAliasTwiceIsRefused) {
    auto classes = progressClasses();
    struct Other {
        int a = 0;
    };
    // An alias belongs to one type and a type has one alias; the first line breaks the former
    // rule, the second the latter. Both are programming errors, hence logic_error.
    EXPECT_THROW(classes.registerClass<Other>("UserLevelDataVO", {{"a", &Other::a}}), std::logic_error);
    EXPECT_THROW(classes.registerClass<PartRecord>("Another", {}), std::logic_error);
    // The refused registration has left Other unknown, so encoding one fails.
    EXPECT_THROW(classes.encode(Other{}), amf::EncodeError);
}
