// The media layer's listener list, as the game's managers use it: raise, remove (itself
// too, while it is being raised), empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/media/audio/ListenerList.hpp"

TEST(MediaListenerList, RaisesInOrderAndForgetsRemovedListeners) {
    media::ListenerList<const std::string&> errors;
    EXPECT_TRUE(errors.empty());
    std::vector<std::string> heard;
    int once = 0;
    once = errors.add([&](const std::string& e) {
        heard.push_back("once:" + e);
        errors.remove(once);
    });
    errors.add([&](const std::string& e) { heard.push_back("always:" + e); });
    EXPECT_FALSE(errors.empty());
    errors.raise("a.png");
    errors.raise("b.png");
    EXPECT_EQ(heard, (std::vector<std::string>{"once:a.png", "always:a.png", "always:b.png"}));
}
