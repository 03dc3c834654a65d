/*
 * Checks that a display object hands out shared and weak pointers to itself while a shared pointer
 * owns it, and that one on the stack hands out empty ones yet can still be removed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Display.hpp"

namespace {

using namespace engine;

class Badge : public Group {
public:
    int shown = 0;
};

TEST(DisplaySelf, AnObjectHandsOutItselfAsTheTypeItIsAndWeakly) {
    auto badge = std::make_shared<Badge>();
    std::shared_ptr<Badge> typed = badge->selfAs<Badge>();
    EXPECT_EQ(typed, badge);
    EXPECT_EQ(badge->selfAs<Tweenable>().get(), badge.get()) << "a base works too";

    std::weak_ptr<Badge> weak = badge->weakSelf<Badge>();
    ASSERT_EQ(weak.lock(), badge);
    weak.lock()->shown = 1;
    EXPECT_EQ(badge->shown, 1);
    // Both owners have to go, since typed shares ownership with badge and would keep the object
    // alive.
    typed.reset();
    badge.reset();
    EXPECT_TRUE(weak.expired()) << "held weakly: it does not keep the object";
}

TEST(DisplaySelf, AnObjectNoSharedPointerHoldsHasNoSelfToHandOut) {
    Badge onTheStack;
    EXPECT_EQ(onTheStack.selfAs<Badge>(), nullptr);
    EXPECT_TRUE(onTheStack.weakSelf<Badge>().expired());
    onTheStack.removeSelf();  // used to throw: keeping itself alive needs a shared pointer
    EXPECT_TRUE(onTheStack.isRemoved());
}

}  // namespace
