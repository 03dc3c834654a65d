// The carousel: turns both ways round the ring, swipes during a turn, taps, and short rings.
#include <gtest/gtest.h>

#include "Classes/Util/screenSlider.hpp"
#include "kit/kit_fixture.hpp"
#include "kit/kit_sound.hpp"

namespace {

using namespace Classes::Util::screenSlider;
using engine::TouchPhase;

// make takes the first n of these, so a ring can have at most five pictures. Each name serves as
// the file name and as the name reported when that picture is chosen.
const char* const kPictures[] = {"tinyplay-puzzle", "tinyplay-colouring", "tinyplay-animals", "tinyplay-abc",
                                 "tinyplay-numbers"};

// One call of the carousel's callback. A turn reports no name, only the number of the picture
// coming to the centre; a tap on the centre picture reports its name as well.
struct Heard {
    std::optional<std::string> name;
    int number = 0;
    bool operator==(const Heard&) const = default;
};

// run is declared before sound because sound is built from run.rt. The callback writes into heard
// through this, so heard collects calls from each ring a test makes.
struct CarouselRun : ::testing::Test {
    kittest::KitRun run;
    kittest::KitSound sound{run.rt};
    std::vector<Heard> heard;
    std::shared_ptr<ScreenSlider> carousel;

    void make(int pictures) {
        std::vector<std::string> paths, names;
        for (int i = 0; i < pictures; ++i) {
            paths.push_back(std::string("common/Images/scene-info/appdata/") + kPictures[i] + ".png");
            names.push_back(kPictures[i]);
        }
        // The 3 asks for a start on picture 3, yet the first test finds picture 1 in the centre.
        carousel = newScreenSlider(nullptr, paths, names, 3,
                                   [this](const std::optional<std::string>& name, int n) { heard.push_back({name, n}); });
    }
    // A positive dx brings the previous picture to the centre, a negative one the next. 61 is
    // enough to turn, while the drag test ends 25 from its start and does not.
    void swipe(double dx) {
        const double y = run.W() / 2;
        run.rt.input().touch(TouchPhase::Began, run.W() / 2, y);
        run.rt.input().touch(TouchPhase::Moved, run.W() / 2 + dx, y);
        run.rt.input().touch(TouchPhase::Ended, run.W() / 2 + dx, y);
    }
    // The point is read from the picture's bounds at the moment of the call, so a turn must have
    // settled first or the tap lands where the picture was passing.
    void tapOn(const engine::DisplayObject& picture) {
        const engine::Bounds b = picture.contentBounds();
        const double x = (b.xMin + b.xMax) / 2, y = (b.yMin + b.yMax) / 2;
        run.rt.input().touch(TouchPhase::Began, x, y);
        run.rt.input().touch(TouchPhase::Ended, x, y);
    }
    // The extra 50 ms carry the clock past the end of the slide, so whatever happens at its end
    // has happened too.
    void settle() { run.rt.advance(kSlideMs + 50); }
    // Whether picture n stands at x with scale s and shows.
    void expectAt(int n, double x, double s) {
        EXPECT_NEAR(carousel->image(n).x, x, 1e-9) << "picture " << n;
        EXPECT_NEAR(carousel->image(n).xScale, s, 1e-9) << "picture " << n;
        EXPECT_TRUE(carousel->image(n).isVisible) << "picture " << n;
    }
    // The arguments are picture numbers counted from 1, and the ring needs at least three pictures
    // to fill the three slots.
    void expectSlots(int left, int centre, int right) {
        expectAt(left, 0, kSideScale);
        expectAt(centre, run.W() / 2, kCentreScale);
        expectAt(right, run.W(), kSideScale);
    }
};

TEST_F(CarouselRun, StartsOnPictureOneAndWrapsBothWays) {
    make(5);
    EXPECT_EQ(carousel->imgNum(), 1) << "the selected argument has no effect";
    expectSlots(5, 1, 2);
    swipe(61);  // to the right on picture 1: the last comes to the centre
    settle();
    EXPECT_EQ(carousel->imgNum(), 5);
    expectSlots(4, 5, 1);
    swipe(-61);
    settle();
    swipe(-61);
    settle();
    EXPECT_EQ(carousel->imgNum(), 2);
    expectSlots(1, 2, 3);
    // The centre was picture 2, so without the jump the next swipe would end on 3 rather than 1.
    // The jump adds no swipe sound: four swipes, four sounds.
    carousel->jumpToImage(5);
    swipe(-61);  // to the left on the last: picture 1 comes round
    settle();
    EXPECT_EQ(carousel->imgNum(), 1);
    EXPECT_EQ(sound.timesOf("swipe").size(), 4u);
}

TEST_F(CarouselRun, ASecondSwipeDuringATurnIsIgnoredButAForcedTurnRunsSilently) {
    make(5);
    swipe(-61);
    // 100 ms must fall inside the slide. The assertion after it stops the test if it does not,
    // since the rest would then prove nothing.
    run.rt.advance(100);
    ASSERT_TRUE(carousel->isTransition());
    swipe(-61);
    // The number changes when a turn starts, so it is already 2 here; an accepted second swipe
    // would have made it 3.
    EXPECT_EQ(carousel->imgNum(), 2);
    // Passing true gets through while a turn is running. The callback still hears of picture 3,
    // but the sound count stays at the one from the first swipe.
    carousel->nextImage(true);
    EXPECT_EQ(carousel->imgNum(), 3);
    settle();
    EXPECT_FALSE(carousel->isTransition());
    expectSlots(2, 3, 4);
    EXPECT_EQ(sound.timesOf("swipe").size(), 1u);
    EXPECT_EQ(heard, (std::vector<Heard>{{std::nullopt, 2}, {std::nullopt, 3}}));
}

TEST_F(CarouselRun, TapsTurnOnASidePictureAndChooseTheCentre) {
    make(5);
    tapOn(carousel->image(2));
    EXPECT_EQ(heard, (std::vector<Heard>{{std::nullopt, 2}})) << "announced at the turn's start";
    EXPECT_TRUE(carousel->isTransition());
    settle();
    expectSlots(1, 2, 3);
    // Picture 1 now stands in the left slot, so this tap turns the ring back. The same tap
    // repeated below finds it in the centre and chooses it.
    tapOn(carousel->image(1));
    settle();
    EXPECT_EQ(carousel->imgNum(), 1);
    tapOn(carousel->image(1));
    settle();
    EXPECT_EQ(carousel->imgNum(), 1) << "the centre chooses, it does not turn";
    EXPECT_EQ(heard.back(), (Heard{"tinyplay-puzzle", 1}));
    EXPECT_EQ(sound.timesOf("swipe").size(), 2u);
}

TEST_F(CarouselRun, DraggingWithoutLiftingMovesNothing) {
    make(5);
    run.rt.input().touch(TouchPhase::Began, 100, run.W() / 2);
    // The touch goes 200 to the right of its start and then 80 to the left, both further than the
    // 61 that turns the ring when lifted.
    run.rt.input().touch(TouchPhase::Moved, 300, run.W() / 2);
    run.rt.input().touch(TouchPhase::Moved, 20, run.W() / 2);
    settle();
    expectSlots(5, 1, 2);
    EXPECT_TRUE(carousel->isFocus(1)) << "the mark stays on the centre picture until the touch ends";
    EXPECT_EQ(engine::rt().input().focus(0), carousel.get()) << "the carousel holds the touch itself";
    run.rt.input().touch(TouchPhase::Ended, 75, run.W() / 2);  // 25 from its start: no swipe, no tap
    settle();
    expectSlots(5, 1, 2);
    EXPECT_FALSE(carousel->isFocus(1));
    EXPECT_TRUE(heard.empty());
}

TEST_F(CarouselRun, ShortRingsStartAndTurnInTheirSlots) {
    make(1);
    expectAt(1, run.W() / 2, kCentreScale);
    swipe(-100);
    settle();
    EXPECT_EQ(carousel->imgNum(), 1) << "one picture never turns";
    // make only replaces the pointer, so the old ring is taken down before the next one is built.
    carousel->removeSelf();

    make(2);
    expectAt(1, run.W() / 2, kCentreScale);
    expectAt(2, run.W(), kSideScale);
    // With two pictures the left slot starts empty. After the turn picture 2 is in the centre,
    // picture 1 on the left and the right slot empty, so expectSlots cannot be used.
    swipe(-100);
    settle();
    EXPECT_EQ(carousel->imgNum(), 2);
    expectAt(2, run.W() / 2, kCentreScale);
    expectAt(1, 0, kSideScale);
    EXPECT_FALSE(carousel->isTransition());
    carousel->removeSelf();

    make(3);
    expectSlots(3, 1, 2);
    swipe(-100);
    settle();
    expectSlots(1, 2, 3);
    swipe(100);
    settle();
    // Two turns to the right from picture 2 pass 1 and wrap round to 3.
    swipe(100);
    settle();
    expectSlots(2, 3, 1);
}

TEST_F(CarouselRun, CleaningUpStopsListeningAndRemovesThePictures) {
    make(4);
    carousel->cleanUpListeners();
    swipe(-100);
    tapOn(carousel->image(2));
    settle();
    EXPECT_EQ(carousel->imgNum(), 1);
    EXPECT_TRUE(heard.empty());
    // Taken before cleanUp, so the picture can still be asked about its state afterwards.
    auto picture = carousel->imageRef(1);
    carousel->cleanUp();
    EXPECT_TRUE(picture->isRemoved());
    EXPECT_TRUE(carousel->isRemoved());
}

}  // namespace
