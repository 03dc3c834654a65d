// Bounds overlap on closed intervals, for both homes of the test.
#include <gtest/gtest.h>

#include "Classes/Util/Collision.hpp"
#include "Classes/utils.hpp"
#include "engine/Shapes.hpp"
#include "kit/kit_fixture.hpp"

namespace {

using Classes::Util::Collision::hasCollided;

class CollisionFixture : public kittest::KitFixture {};

// Each row gives two boxes as left, top, width and height. In the first, a spans x 0..10 and b
// 10..20, so the shared 10 is a hit; with b at 11 nothing is shared.
TEST_F(CollisionFixture, EdgesThatTouchOverlapAndAGapOfOneDoesNot) {
    struct Case {
        const char* name;
        double ax, ay, aw, ah, bx, by, bw, bh;
        bool hit;
    };
    const Case cases[] = {
        {"right edge on left edge", 0, 0, 10, 10, 10, 0, 10, 10, true},
        {"a gap of one unit", 0, 0, 10, 10, 11, 0, 10, 10, false},
        {"bottom edge on top edge", 0, 0, 10, 10, 0, 10, 10, 10, true},
        {"a gap of one unit down", 0, 0, 10, 10, 0, 11, 10, 10, false},
        {"corners touch", 0, 0, 10, 10, 10, 10, 5, 5, true},
        {"b to the left of a", 20, 0, 10, 10, 0, 0, 10, 10, false},
        {"b left edge inside a", 0, 0, 10, 10, 5, 5, 10, 10, true},
        {"a left edge inside b", 5, 5, 10, 10, 0, 0, 10, 10, true},
        {"b inside a", 0, 0, 100, 100, 40, 40, 5, 5, true},
        {"a inside b", 40, 40, 5, 5, 0, 0, 100, 100, true},
        {"across but not down", 0, 0, 10, 10, 5, 30, 10, 10, false},
        {"down but not across", 0, 0, 10, 10, 30, 5, 10, 10, false},
    };
    for (const Case& c : cases) {
        auto a = engine::newRect(nullptr, c.ax, c.ay, c.aw, c.ah);
        auto b = engine::newRect(nullptr, c.bx, c.by, c.bw, c.bh);
        // The answer must not depend on argument order, and the copy in utils has to agree with
        // the one in Collision on each row.
        EXPECT_EQ(hasCollided(a.get(), b.get()), c.hit) << c.name;
        EXPECT_EQ(hasCollided(b.get(), a.get()), c.hit) << c.name << " (swapped)";
        EXPECT_EQ(Classes::utils::hasCollided(a.get(), b.get()), c.hit) << c.name << " (utils)";
    }
}

TEST_F(CollisionFixture, UsesBoundsOnScreenAfterTheGroupsTransforms) {
    auto group = engine::newGroup();
    group->x = 100;
    group->xScale = 2;
    auto a = engine::newRect(group.get(), 0, 0, 10, 10);  // on screen x 100..120
    auto b = engine::newRect(nullptr, 120, 0, 10, 10);
    // c spans x 15..25, which would meet the span 0..20 that a has if the group's scale were
    // applied without its position.
    auto c = engine::newRect(nullptr, 15, 0, 10, 10);
    EXPECT_TRUE(hasCollided(a, b));
    EXPECT_FALSE(hasCollided(a, c));
    // A quarter turn sends (20, 0) to (0, 20) and (0, 10) to (-10, 0) before the group's x of 100
    // is added.
    group->rotation = 90;  // now spans x 90..100, y 0..20
    EXPECT_FALSE(hasCollided(a, b));
    // The probe starts at y 15, below the 0..10 that a covered before the turn, so it is hit only
    // if the rotation counts.
    EXPECT_TRUE(hasCollided(a, engine::newRect(nullptr, 95, 15, 2, 2)));
}

// A null on either side, or on both, is answered with false, so callers need no check of their
// own.
TEST_F(CollisionFixture, AMissingObjectNeverCollides) {
    auto a = engine::newRect(nullptr, 0, 0, 10, 10);
    EXPECT_FALSE(hasCollided(a.get(), nullptr));
    EXPECT_FALSE(hasCollided(nullptr, a.get()));
    EXPECT_FALSE(hasCollided(nullptr, nullptr));
}

}  // namespace
