#pragma once
// What the parents' area and the more-apps scene share until they are built: a plain page with
// a title, an on-screen back button and a few links, and what they do on show and on back.
// On every show (both phases) the back-key stack is emptied, the scene's back handler pushed
// and the banner hidden; back, by key or button, slides right to the previous scene (the main
// menu when there is none).
#include <functional>
#include <memory>
#include <string>

#include "engine/Display.hpp"
#include "engine/Scene.hpp"

namespace common {

class PlaceholderScene : public engine::Scene {
public:
    void create(engine::SceneEvent& e) override;
    void show(engine::SceneEvent& e) override;

    // Slides right to the previous scene, or to the main menu when there is none.
    static void goBack();

protected:
    virtual std::string title() const = 0;
    // The page's own content, below the title.
    virtual void addContent(engine::Group& view) = 0;
    // Called on every show phase after the stack and the banner are dealt with.
    virtual void onShown() {}
};

// A line of text on a soft backing, across the screen at height `top`, that plays "button" and
// acts when a touch ends on it. Named "link-<label>". `height` is the backing's (the text grows
// with it); 44 unless a list must pack closer.
inline constexpr double kLinkHeight = 44;
std::shared_ptr<engine::Group> addLink(engine::Group& view, const std::string& label, double top,
                                       std::function<void()> action, double height = kLinkHeight);

}  // namespace common
