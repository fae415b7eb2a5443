/*
 * Checks how an event travels from its target up through the parents, how handlers can cut that
 * short, and what happens when they change the listeners or the tree on the way. A dispatch runs
 * the handlers before it returns, so the tests record calls in local variables and compare them
 * right after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Sprite.hpp"

using namespace display;

namespace {

struct Chain {
    std::shared_ptr<Sprite> root = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> middle = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> leaf = std::make_shared<Sprite>();
    Chain() {
        root->setName("root");
        middle->setName("middle");
        leaf->setName("leaf");
        root->addChild(middle);
        middle->addChild(leaf);
    }
};

}  // namespace

TEST(Events, BubbleFromTargetUpWithInnerListenersFirst) {
    Chain c;
    std::vector<std::string> seen;
    // Listeners are added from the root down, the reverse of the expected order, so the result
    // comes from the tree and not from registration.
    for (auto* o : {c.root.get(), c.middle.get(), c.leaf.get()}) {
        o->addEventListener("triggered", [&seen, o](Event& e) {
            seen.push_back(o->name() + "<" + e.targetObject()->name() + "@" + e.currentTargetObject()->name());
        });
    }
    c.leaf->dispatchEventWith("triggered", true);
    EXPECT_EQ(seen, (std::vector<std::string>{"leaf<leaf@leaf", "middle<leaf@middle", "root<leaf@root"}));
    seen.clear();
    c.leaf->dispatchEventWith("triggered", false);
    EXPECT_EQ(seen, (std::vector<std::string>{"leaf<leaf@leaf"}));
}

TEST(Events, StopPropagationFinishesTheCurrentObjectOnly) {
    Chain c;
    std::vector<std::string> seen;
    c.middle->addEventListener("x", [&](Event& e) {
        seen.push_back("m1");
        e.stopPropagation();
    });
    c.middle->addEventListener("x", [&](Event&) { seen.push_back("m2"); });
    c.root->addEventListener("x", [&](Event&) { seen.push_back("root"); });
    c.leaf->dispatchEventWith("x", true);
    // m2 sits on the object that stopped the event and still runs; the parent no longer hears it.
    EXPECT_EQ(seen, (std::vector<std::string>{"m1", "m2"}));
}

TEST(Events, StopImmediatePropagationSkipsLaterListeners) {
    Chain c;
    std::vector<std::string> seen;
    c.leaf->addEventListener("x", [&](Event& e) {
        seen.push_back("first");
        e.stopImmediatePropagation();
    });
    c.leaf->addEventListener("x", [&](Event&) { seen.push_back("second"); });
    c.root->addEventListener("x", [&](Event&) { seen.push_back("root"); });
    c.leaf->dispatchEventWith("x", true);
    EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
}

TEST(Events, ListenersRemovedOrAddedDuringADispatch) {
    Sprite s;
    std::vector<std::string> seen;
    // Filled in after the first handler is registered; that handler holds it by reference and so
    // reads the real id during the dispatch.
    ListenerId second = 0;
    s.addEventListener("x", [&](Event&) {
        seen.push_back("first");
        s.removeEventListener("x", second);
        s.addEventListener("x", [&](Event&) { seen.push_back("late"); });
    });
    second = s.addEventListener("x", [&](Event&) { seen.push_back("second"); });
    s.dispatchEventWith("x");
    // The removed listener is skipped though its turn was still to come, and "late" has to wait
    // for another dispatch.
    EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(s.hasEventListener("x"));
}

TEST(Events, ListenerIdsRemoveExactlyTheirRegistration) {
    Sprite s;
    int a = 0, b = 0;
    const ListenerId idA = s.addEventListener("enterFrame", [&](Event&) { ++a; });
    s.addEventListener("enterFrame", [&](Event&) { ++b; });
    EXPECT_NE(idA, 0u);
    s.removeEventListener("enterFrame", idA);
    s.removeEventListener("other", idA);  // harmless
    s.dispatchEventWith("enterFrame");
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    s.removeEventListeners("enterFrame");
    EXPECT_FALSE(s.hasEventListener("enterFrame"));
}

TEST(Events, AHandlerMayDisposeItsOwnScreenAndTheChainStillRuns) {
    auto root = std::make_shared<Sprite>();
    std::weak_ptr<Sprite> watchScreen, watchButton;
    int rootHeard = 0;
    std::string data;
    {
        auto screen = std::make_shared<Sprite>();
        auto button = std::make_shared<Sprite>();
        screen->addChild(button);
        root->addChild(screen);
        watchScreen = screen;
        watchButton = button;
        // The handler's copy of root closes a ring of owners through screen and button; taking the
        // screen out of root opens it again.
        button->addEventListener("triggered", [root](Event& e) {
            // Rebuild: the old screen is removed, disposed and let go inside its handler.
            root->removeChildAt(0, true);
            e.targetObject()->setName("still valid");
        });
    }
    root->addEventListener("triggered", [&](Event& e) {
        ++rootHeard;
        // any_cast wants the exact type stored, so the sender passes a std::string and not a plain
        // literal, which would make this throw.
        data = std::any_cast<std::string>(e.data());
    });
    // Root owns the screen and the screen owns the button, so the handler lets go of the last
    // owners the test has, apart from the locked pointer, which holds the button until this
    // statement ends. The dispatch has to keep what it still needs of the chain.
    watchButton.lock()->dispatchEventWith("triggered", true, std::string("repeat"));
    // The chain was fixed at dispatch: the root (no longer an ancestor) still heard it.
    EXPECT_EQ(rootHeard, 1);
    EXPECT_EQ(data, "repeat");
    // Nothing may hold on to the old screen or its button once the dispatch is over.
    EXPECT_TRUE(watchScreen.expired());
    EXPECT_TRUE(watchButton.expired());
}
