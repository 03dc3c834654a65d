#pragma once
// The language chooser, a scene of the older scene manager: the word dictionary's languages in
// two columns, a check mark at the chosen one, and a close button. A tap on a language stores
// it (the app's `language` and `language_name`, each saved in the preferences), reloads the
// dictionary and goes back to the scene it came from (`coming_from`, else the older main scene)
// with a slide up; the close button goes back without a change. The back key leaves for the
// older main scene with a slide down, before the back-key stack hears it: its listener is the
// newest. No screen of the app leads here; tests and tours enter it with
// `scene common.scene-languages`.
#include <memory>
#include <string>
#include <vector>

#include "engine/OlderScenes.hpp"

namespace engine { class Text; }

namespace common::scene_languages {

inline constexpr const char* kSceneName = "common.scene-languages";
inline constexpr const char* kCheckMark = "common/Images/check.png";
inline constexpr const char* kCloseButton = "common/Images/close.png";
inline constexpr const char* kKeyDiagnostic = "onBackButtonPressed langs";
inline constexpr int kFirstColumnRows = 5;
inline constexpr double kRowStep = 45, kSecondColumnX = 225, kRowBox = 150, kFontSize = 22;

class LanguagesScene : public engine::OlderScene {
public:
    void createScene(engine::SceneEvent& e) override;
    void enterScene(engine::SceneEvent& e) override;
    void exitScene(engine::SceneEvent& e) override;
    void destroyScene(engine::SceneEvent& e) override;

    struct Row {
        std::shared_ptr<engine::Text> text;
        std::string code, name;
        engine::ListenerId listener = 0;
    };
    // What tests and tours reach.
    const std::vector<Row>& rows() const { return rows_; }
    std::shared_ptr<engine::DisplayObject> list() const { return list_; }
    std::shared_ptr<engine::DisplayObject> checkMark() const { return check_; }
    std::shared_ptr<engine::DisplayObject> closeButton() const { return close_; }
    const std::string& returnScene() const { return returnScene_; }
    // Touch and key listeners still in place.
    int listenersInPlace() const;

private:
    void choose(const Row& row);
    bool onKey(const engine::KeyEvent& e);

    std::vector<Row> rows_;
    std::shared_ptr<engine::Group> list_;
    std::shared_ptr<engine::DisplayObject> check_, close_;
    engine::ListenerId closeListener_ = 0, keyListener_ = 0;
    std::string returnScene_;
};

void registerScene(engine::SceneManager& scenes);

}  // namespace common::scene_languages
