/*
 * Shows the policy page as an overlay and holds the file helpers it needs. create prepares the
 * temporary copy, builds the page and pushes a back-key action; the button and the back key then
 * both end in close, which differs only in who removes that action from the stack. The open_ flag
 * ties one close to one opening.
 */
#include "scene-privacy.hpp"

#include "AppContext.hpp"
#include "Classes/Util/Backbutton.hpp"
#include "engine/Image.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"

namespace scene_privacy {
namespace {

constexpr const char* kCloseButton = "common/Images/close.png";
constexpr double kCloseSize = 42;
constexpr float kDimAlpha = 0.85f;

// The back key's close: the back-key stack drops the entry itself after running it.
void closeByBackKey() {
    // The stack holds a plain function, so the scene is looked up by name when the key comes. If
    // it no longer exists, nothing happens.
    if (auto* scene = dynamic_cast<PrivacyScene*>(engine::rt().scenes().find(kSceneName))) scene->close(false);
}

// A listener that returns true consumes the event, so the page beneath the overlay gets neither
// touches nor taps.
void swallowEverything(engine::DisplayObject& o) {
    o.addEventListener("touch", [](engine::Event&) { return true; });
    o.addEventListener("tap", [](engine::Event&) { return true; });
}

}  // namespace

bool fileExists(const std::string& name, engine::FileFolder folder) {
    if (name.empty()) {
        engine::logLine("fileName is missing");
        return false;
    }
    return engine::rt().files().exists(name, folder);
}

// The result has two types: the number 2 for success, the boolean false for failure. Callers must
// tell them apart by more than "a value came back".
engine::Value copyFile(const std::string& sourceName, engine::FileFolder sourceFolder, const std::string& destinationName,
                       engine::FileFolder destinationFolder) {
    engine::Files& files = engine::rt().files();
    const auto from = files.pathOf(sourceName, sourceFolder);
    const auto to = files.pathOf(destinationName, destinationFolder);
    if (!from || !to) return false;
    engine::logLine("copyFile: " + *from + " -> " + *to);
    // Written after the copy has run, and only for outcomes in which both files had been opened.
    const auto opened = [&] { engine::logLine("copyFile: reading " + *from + ", writing beside " + *to); };
    switch (files.copy(sourceName, sourceFolder, destinationName, destinationFolder)) {
        case engine::CopyOutcome::Copied: opened(); return 2;
        case engine::CopyOutcome::Refused:
        case engine::CopyOutcome::SourceUnreadable: return false;
        case engine::CopyOutcome::DestinationUnopened: engine::logLine("writeFileName open error!"); return false;
        case engine::CopyOutcome::ReadFailed: opened(); engine::logLine("read error!"); return false;
        case engine::CopyOutcome::WriteFailed: opened(); engine::logLine("write error!"); return false;
    }
    return false;
}

void PrivacyScene::create(engine::SceneEvent&) {
    open_ = true;
    const engine::ContentArea& area = engine::rt().content();
    auto dim = engine::newRect(view(), 0, 0, area.width, area.height);
    dim->name = "privacy-dim";
    dim->anchorX = dim->anchorY = 0;
    dim->setFillColor(engine::Color::black());
    dim->setAlpha(kDimAlpha);
    swallowEverything(*dim);

    // Made once, then kept: an existing copy is shown as it is.
    if (!fileExists(kPolicyCopy, engine::FileFolder::Temp))
        copyFile(kPolicyFile, engine::FileFolder::Resource, kPolicyCopy, engine::FileFolder::Temp);
    // The page leaves a column for the button. With a width of 400 it spans 10 to 345, and the
    // button spans 355 to 397.
    page_ = engine::newWebView(view(), 10, 20, area.width - 65, area.height - 40);
    page_->name = "privacy-page";
    page_->anchorX = page_->anchorY = 0;
    page_->load(kPolicyCopy, engine::FileFolder::Temp);

    auto closeButton = engine::newImageRect(view(), kCloseButton, kCloseSize, kCloseSize);
    closeButton->name = "privacy-close";
    closeButton->anchorX = closeButton->anchorY = 0;
    closeButton->x = area.width - 45;
    closeButton->y = 25;
    // The first touch of any phase closes: no release is waited for.
    engine::addTouchListener(*closeButton, [this](engine::TouchEvent&) {
        close(true);
        return true;
    });

    if (hasCtx() && ctx().backbutton) ctx().backbutton->push(&closeByBackKey);
}

void PrivacyScene::close(bool pop) {
    // The button reacts to every touch phase, so one press can call this more than once. Without
    // the guard a second call would pop a back-key entry that belongs to another scene.
    if (!open_) return;
    open_ = false;
    if (page_) page_->removeSelf();
    page_.reset();
    if (pop && hasCtx() && ctx().backbutton) ctx().backbutton->pop();
    engine::SceneManager& scenes = engine::rt().scenes();
    // Checked by name so that a different overlay, shown in the meantime, is not hidden by
    // mistake.
    if (scenes.overlayName() == kSceneName) scenes.hideOverlay();
}

void registerScene(engine::SceneManager& scenes) {
    // This applies to the whole scene manager, not just to this scene; startApp sets the same
    // value.
    scenes.setRecycleOnChange(true);
    scenes.registerScene(kSceneName, [] { return std::make_unique<PrivacyScene>(); });
}

}  // namespace scene_privacy
