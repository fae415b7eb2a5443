#include <gtest/gtest.h>

#include "platform/amf/ClassRegistry.hpp"
#include "tests/amf/AmfTestSupport.hpp"

using namespace amftest;

TEST(ClassRegistry, FirstRunTreeEncodesToTheKnownBytes) {
    auto classes = progressClasses();
    auto bytes = classes.encode(firstRun());
    EXPECT_EQ(bytes.size(), 130u);
    EXPECT_EQ(toHex(bytes), toHex(hex(kFirstRunHex)));
    EXPECT_EQ(classes.decode<ProgressRecord>(hex(kFirstRunHex)), firstRun());
}
