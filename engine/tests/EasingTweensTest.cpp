/*
 * Checks that the tween set behind easingTweens(rt) is stepped by the same runtime frames as
 * rt.tweens() but is paused and cancelled apart from it, and that fontFileFor turns the font names
 * texts use into file names.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EasingTweens.hpp"
#include "engine/Fonts.hpp"
#include "engine/Shapes.hpp"

namespace {

using namespace engine;

TEST(EasingTweens, TheyRunWithTheAppsTweensButTheAppsSweepsDoNotReachThem) {
    Runtime rt;
    auto box = newRect(&rt.stage(), 0, 0, 10, 10);
    std::vector<std::string> ended;
    TweenOptions slide;
    slide.time = 100;
    slide.set("x", 100);
    slide.onComplete = [&] { ended.push_back("own"); };
    TweenOptions app = slide;
    app.onComplete = [&] { ended.push_back("app"); };
    easingTweens(rt).to(box, slide);
    rt.tweens().to(box, app);
    // Pausing acts on the app's set alone: after 50 of 100 ms the box is near x = 50, moved by the
    // other tween.
    rt.tweens().pauseAll();
    rt.advance(50);
    EXPECT_NEAR(box->x, 50, 10) << "stepped in the same frames as the app's";
    rt.tweens().cancelAll();
    // 50 + 100 ms runs past the duration, so the remaining tween completes and leaves x at exactly
    // 100.
    rt.advance(100);
    EXPECT_EQ(ended, (std::vector<std::string>{"own"}));
    EXPECT_DOUBLE_EQ(box->x, 100);
}

TEST(EasingTweens, AnObjectsRemovalCancelsItsTweensThere) {
    Runtime rt;
    auto box = newRect(&rt.stage(), 0, 0, 10, 10);
    bool cancelled = false;
    TweenOptions o;
    o.set("x", 100);
    o.onCancel = [&] { cancelled = true; };
    easingTweens(rt).to(box, o);
    // Removal cancels at once, with no frame needed in between.
    box->removeSelf();
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(easingTweens(rt).count(), 0u);
}

TEST(Fonts, TheNamesTextsUseStandForFontFilesOfTheResourceFolder) {
    const std::pair<std::string, std::string> cases[] = {
        {"arial", "Roboto-Regular.ttf"},
        {"Helvetica", "Roboto-Regular.ttf"},
        {"Helvetica Neu Bold", "Roboto-Bold.ttf"},
        {kSystemFont, "Roboto-Regular.ttf"},
        {kSystemBoldFont, "Roboto-Bold.ttf"},
        {"BrindlowBold", "BrindlowBold.ttf"},
        {"BrindlowBold.ttf", "BrindlowBold.ttf"},
        {"Roboto-Regular.ttf", "Roboto-Regular.ttf"},
    };
    // The name is streamed into each expectation so that a failing row tells which one it was.
    for (const auto& [name, file] : cases) EXPECT_EQ(fontFileFor(name), file) << name;
}

}  // namespace
