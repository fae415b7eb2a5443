/*
 * Checks how a container keeps its children: their order, the link from child to parent, and the
 * events sent as children come and go. Adding a child moves it out of its old parent. Removing one
 * sends "removed", then "removedFromStage" if it was on a stage, and clears the links after that;
 * disposal, where asked for, reaches the whole subtree. Handlers run inside these calls, so the
 * child list can change while a removal is under way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"

using namespace display;

namespace {

std::shared_ptr<Quad> named(const std::string& name) {
    auto q = std::make_shared<Quad>(10, 10);
    q->setName(name);
    return q;
}

// Joins the one-letter names from index 0 up, so one string shows the whole order and also a child
// that is doubled or lost.
std::string order(const DisplayObjectContainer& c) {
    std::string out;
    for (int i = 0; i < c.numChildren(); ++i) out += c.getChildAt(i)->name();
    return out;
}

}  // namespace

TEST(Container, ChildOrderOperations) {
    Sprite holder;
    auto a = named("a"), b = named("b"), c = named("c"), d = named("d");
    holder.addChild(a);
    holder.addChild(b);
    holder.addChild(c);
    EXPECT_EQ(order(holder), "abc");
    holder.addChild(a);  // already there: moves to the top, never twice
    EXPECT_EQ(order(holder), "bca");
    holder.addChildAt(d, 1);
    EXPECT_EQ(order(holder), "bdca");
    holder.addChildAt(named("e"), 99);  // clamped
    EXPECT_EQ(order(holder), "bdcae");
    holder.setChildIndex(c, 0);
    EXPECT_EQ(order(holder), "cbdae");
    EXPECT_EQ(holder.getChildIndex(d), 2);
    EXPECT_EQ(holder.getChildIndex(named("x")), -1);
    EXPECT_EQ(holder.removeChildAt(4)->name(), "e");
    // Index 4 was the last one, so after the removal it is out of range and gives null, as a
    // negative index does.
    EXPECT_EQ(holder.removeChildAt(4), nullptr);
    EXPECT_EQ(holder.getChildAt(-1), nullptr);
    holder.removeChild(b);
    EXPECT_EQ(order(holder), "cda");
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(a->parent(), &holder);
    EXPECT_TRUE(holder.contains(a));
    EXPECT_TRUE(holder.contains(&holder));
    EXPECT_FALSE(holder.contains(b));
}

// A container put inside itself or inside its own descendant would make the tree a loop
// (bounds, stage and hit tests would never end): the add does nothing.
TEST(Container, NeverGoesInsideItself) {
    auto screen = std::make_shared<Sprite>(), panel = std::make_shared<Sprite>(), row = std::make_shared<Sprite>();
    screen->addChild(panel);
    panel->addChild(row);
    row->addChild(screen);
    row->addChildAt(panel, 0);
    screen->addChild(screen);
    // The refused adds must leave the tree as it was: an add that detached the child first and
    // checked later would leave panel without its parent.
    EXPECT_EQ(screen->parent(), nullptr);
    EXPECT_EQ(panel->parent(), screen.get());
    EXPECT_EQ(row->parent(), panel.get());
    EXPECT_EQ(row->numChildren(), 0);
    EXPECT_EQ(screen->numChildren(), 1);
    EXPECT_EQ(screen->getBounds(nullptr), (Rectangle{0, 0, 0, 0}));
}

TEST(Container, AddingToAnotherParentMovesTheChild) {
    Sprite first, second;
    auto a = named("a");
    first.addChild(a);
    second.addChild(a);
    EXPECT_EQ(first.numChildren(), 0);
    EXPECT_EQ(a->parent(), &second);
}

TEST(Container, RemoveWithDisposeDisposesTheSubtree) {
    Sprite holder;
    auto character = std::make_shared<Sprite>();
    auto picture = named("p");
    character->addChild(picture);
    holder.addChild(character);
    int calls = 0;
    picture->addEventListener("ping", [&](Event&) { ++calls; });
    // The locals still own both objects, so they can be looked at after disposal. The picture is
    // disposed with its parent and its listener is dropped: the ping below reaches nobody.
    character->removeFromParent(true);
    EXPECT_TRUE(character->isDisposed());
    EXPECT_TRUE(picture->isDisposed());
    picture->dispatchEventWith("ping");
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(holder.numChildren(), 0);
}

TEST(StageEvents, AddedToStageReachesTheSubtreeDepthFirstWithinAddChild) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto screen = std::make_shared<Sprite>();
    auto part = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    auto menu = std::make_shared<Sprite>();
    part->addChild(inner);
    screen->addChild(part);
    screen->addChild(menu);
    std::vector<std::string> seen;
    screen->addEventListener("addedToStage", [&](Event&) { seen.push_back("screen"); });
    part->addEventListener("addedToStage", [&](Event&) { seen.push_back("part"); });
    inner->addEventListener("addedToStage", [&](Event&) { seen.push_back("inner"); });
    menu->addEventListener("addedToStage", [&](Event&) { seen.push_back("menu"); });

    auto loose = std::make_shared<Sprite>();
    loose->addChild(screen);  // not on a stage: nothing
    EXPECT_TRUE(seen.empty());
    stage->addChild(screen);
    // Parents come before children and siblings follow their order: inner is ahead of menu because
    // part's subtree is finished first. The list is checked right after the add, so the events
    // cannot be put off to a later frame.
    EXPECT_EQ(seen, (std::vector<std::string>{"screen", "part", "inner", "menu"}));
    EXPECT_EQ(inner->stage(), stage.get());
}

TEST(StageEvents, RemovedBubblesBeforeTheChildLeavesThenRemovedFromStage) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto holder = std::make_shared<Sprite>();
    auto fly = std::make_shared<Sprite>();
    auto fruit = named("fruit");
    fly->addChild(fruit);
    holder->addChild(fly);
    stage->addChild(holder);

    std::vector<std::string> seen;
    holder->addEventListener("removed", [&](Event& e) {
        // Heard on the holder from a grandchild, while it is still in place.
        seen.push_back("removed:" + e.targetObject()->name() + (fruit->parent() ? ":attached" : ":gone"));
    });
    fruit->addEventListener("removedFromStage", [&](Event&) {
        seen.push_back(std::string("fruitOffStage:") + (fruit->stage() ? "on" : "off"));
    });
    fruit->removeFromParent();
    // Both events come before the unlinking, so handlers can still reach the parent and the stage;
    // after the call stage() is null.
    EXPECT_EQ(seen, (std::vector<std::string>{"removed:fruit:attached", "fruitOffStage:on"}));
    EXPECT_EQ(fruit->stage(), nullptr);
}

TEST(StageEvents, RemovedFromStageReachesDescendantsOfARemovedScreen) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto screen = std::make_shared<Sprite>();
    auto overlay = std::make_shared<Sprite>();
    screen->addChild(overlay);
    stage->addChild(screen);
    int count = 0;
    overlay->addEventListener("removedFromStage", [&](Event&) { ++count; });
    stage->removeChild(screen);
    EXPECT_EQ(count, 1);
    stage->addChild(screen);
    // Coming back to the stage added nothing to the count. The event has to go out before the
    // disposal, which drops the listener, or the count would stay at 1.
    screen->removeChild(overlay, true);
    EXPECT_EQ(count, 2);
}

TEST(StageEvents, AHandlerOfRemovedMayRemoveOtherChildren) {
    Sprite holder;
    auto a = named("a"), b = named("b"), c = named("c");
    holder.addChild(a);
    holder.addChild(b);
    holder.addChild(c);
    b->addEventListener("removed", [&](Event&) { holder.removeChild(a); });
    // The handler removes "a", so "b" slides from index 1 to 0 before it is taken out. Using index
    // 1 again after the event would remove "c" and leave "b".
    holder.removeChildAt(1);
    EXPECT_EQ(order(holder), "c");
}

TEST(Container, RemoveChildrenEmptiesLastToFirst) {
    Sprite holder;
    std::string seen;
    for (const char* n : {"a", "b", "c"}) {
        auto q = named(n);
        // n is captured by value because the loop variable is gone when the handlers run; seen is
        // still alive then and is taken by reference.
        q->addEventListener("removed", [&seen, n](Event&) { seen += n; });
        holder.addChild(q);
    }
    holder.removeChildren(true);
    EXPECT_EQ(seen, "cba");
    EXPECT_EQ(holder.numChildren(), 0);
}

// A child kept by another owner outlives its container: it must come out of it free, not
// pointing at the freed container (a later removal or dispose would walk into it).
TEST(Container, ChildOutlivingItsContainerHasNoParent) {
    auto child = std::make_shared<display::Sprite>();
    {
        auto holder = std::make_shared<display::Sprite>();
        holder->addChild(child);
        // Without this check an add that did nothing would also end in the null parent expected
        // below.
        ASSERT_EQ(child->parent(), holder.get());
    }
    EXPECT_EQ(child->parent(), nullptr);
    child->removeFromParent(true);  // safe: nothing to leave
}
