/*
 * Lists the dictionary's languages in two columns, marks the current one and applies the one that
 * is tapped. A choice goes into the app context and the preferences, the dictionary is constructed
 * again, and the scene returns to where it was opened from. Touch listeners are added in
 * createScene and the key listener in enterScene; exitScene removes them all. The code relies on
 * an app context being there, since it calls ctx() without asking first.
 */
#include "common/scene-languages.hpp"

#include "AppContext.hpp"
#include "common/comp_localization.hpp"
#include "common/scene-info.hpp"
#include "engine/Image.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "engine/Storage.hpp"
#include "engine/Text.hpp"
#include "engine/Value.hpp"

namespace common::scene_languages {
namespace {

engine::OlderSceneManager& older() { return engine::olderScenes(engine::rt()); }

// The dictionary the app reaches through `localization`; bound here when nothing bound it yet.
const comp_localization::Module& dictionary() {
    if (!ctx().localization) ctx().localization = &comp_localization::module();
    return *ctx().localization;
}

// The context's own store comes first; the runtime's serves when none is set.
engine::Preferences& preferences() { return ctx().preference ? *ctx().preference : engine::rt().preferences(); }

// Parameters that are missing, not an object, or hold something other than a string fall back to
// the older main menu.
std::string comingFrom(const engine::Value& params) {
    if (params.is_object() && params.contains("coming_from") && params["coming_from"].is_string())
        return params["coming_from"].get<std::string>();
    return scene_info::kOlderMainMenu;
}

}  // namespace

void LanguagesScene::createScene(engine::SceneEvent& e) {
    rows_.clear();  // a recycled scene keeps its object between visits
    engine::Group& v = *view();
    const double W = engine::rt().content().width, H = engine::rt().content().height;
    returnScene_ = comingFrom(e.params);

    close_ = engine::newImageRect(&v, kCloseButton, 42, 42);
    close_->anchorX = close_->anchorY = 0;
    close_->name = "languages-close";
    close_->x = 10, close_->y = H - 10;  // where its numbers put it: mostly below the screen
    closeListener_ = engine::addTouchListener(*close_, [this](engine::TouchEvent& t) {
        if (t.phase == engine::TouchPhase::Ended) older().gotoScene(returnScene_, engine::SceneEffect::SlideUp);
        return true;
    });

    list_ = engine::newGroup(&v);
    check_ = engine::newImageRect(list_.get(), kCheckMark, 19, 18);
    check_->anchorX = check_->anchorY = 0.5;
    int c = 0;
    for (const auto& language : dictionary().the_lang_list()) {
        engine::TextOptions o;
        o.text = language.value;
        o.font = "Helvetica";
        o.fontSize = kFontSize;
        o.width = kRowBox;
        o.align = engine::TextAlign::Left;
        Row row{engine::newText(list_.get(), o), language.name, language.value};
        row.text->anchorX = row.text->anchorY = 0.5;  // a row's x is its box's centre
        row.text->name = "language-" + row.code;
        row.text->x = c < kFirstColumnRows ? 0 : kSecondColumnX;
        // Rows past the first column start again at its top: the row with index kFirstColumnRows
        // gets y = 0 in the second column.
        row.text->y = kRowStep * (c < kFirstColumnRows ? c : c - kFirstColumnRows);
        if (ctx().language == row.code) {
            // The row is anchored at its centre, so half its width leads to the left edge, and the
            // mark's centre sits 15 beyond it.
            check_->x = row.text->x - row.text->width() / 2 - 15;
            check_->y = row.text->y;
        }
        rows_.push_back(row);
        ++c;
    }
    // A second loop, run once rows_ has stopped growing, because adding rows may move them in
    // memory. The listeners keep an index and not a reference for the same reason.
    for (std::size_t i = 0; i < rows_.size(); ++i)
        rows_[i].listener = engine::addTouchListener(*rows_[i].text, [this, i](engine::TouchEvent& t) {
            if (t.phase == engine::TouchPhase::Ended) choose(rows_[i]);
            return true;
        });
    list_->x = W / 2 + 25;
    list_->y = H / 2;
}

void LanguagesScene::choose(const Row& row) {
    AppContext& g = ctx();
    // The new language is in the context and the preferences before the dictionary is constructed
    // again, and the scene changes after that.
    g.language = row.code;
    g.language_name = row.name;
    preferences().save({{"language", g.language}});
    preferences().save({{"language_name", g.language_name}});
    dictionary().construct();
    older().gotoScene(returnScene_, engine::SceneEffect::SlideUp);
}

// The press is noted and claimed, and the move waits for a later event of the key; without a noted
// press that event is passed on. Unlike the close button, the key goes to the older main menu and
// not to returnScene_.
bool LanguagesScene::onKey(const engine::KeyEvent& e) {
    engine::logLine(kKeyDiagnostic);
    if (e.keyName != "back") return false;
    if (e.phase == engine::KeyPhase::Down) {
        ctx().downPress = true;
        return true;
    }
    if (!ctx().downPress) return false;
    older().gotoScene(scene_info::kOlderMainMenu, engine::SceneEffect::SlideDown);
    return true;
}

void LanguagesScene::enterScene(engine::SceneEvent&) {
    older().removeHidden();
    keyListener_ = engine::rt().input().addKeyListener([this](engine::KeyEvent& e) { return onKey(e); });
}

void LanguagesScene::exitScene(engine::SceneEvent&) {
    // Each id is set to zero once removed, which keeps listenersInPlace truthful and stops
    // destroyScene from removing the key listener twice.
    for (Row& row : rows_) {
        if (row.listener) row.text->removeEventListener(row.listener);
        row.listener = 0;
    }
    if (closeListener_) close_->removeEventListener(closeListener_);
    closeListener_ = 0;
    if (keyListener_) engine::rt().input().removeListener(keyListener_);
    keyListener_ = 0;
}

void LanguagesScene::destroyScene(engine::SceneEvent&) {
    if (keyListener_) engine::rt().input().removeListener(keyListener_);  // a purge with no exit first
    keyListener_ = 0;
    for (Row& row : rows_) row.text->removeSelf();
    if (close_) close_->removeSelf();
}

// Counts ids that are not zero: with nine rows on show it gives 11, and after exitScene it gives
// 0.
int LanguagesScene::listenersInPlace() const {
    int n = (closeListener_ != 0) + (keyListener_ != 0);
    for (const Row& row : rows_) n += row.listener != 0;
    return n;
}

void registerScene(engine::SceneManager&) {
    older().registerScene(kSceneName, [] { return std::make_unique<LanguagesScene>(); });
}

}  // namespace common::scene_languages
