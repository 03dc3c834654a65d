#pragma once
// The privacy page, shown as a modal overlay over the grown-ups' area: a dim layer, the policy
// in a web view, and a close button. The policy ships as "Privacy.txt" in the resource folder;
// the overlay shows a copy, "Privacy.htm" in the temporary folder, made at the first opening
// and kept from then on (the temporary folder outlives the run). The close button (at the
// first touch) and the back key close it; every opening pushes one close action onto the
// back-key stack and every closing takes it off again.
//
// The module also gives `copyFile`, which copies whole files between the app's folders.
#include <memory>
#include <string>

#include "engine/Files.hpp"
#include "engine/Scene.hpp"
#include "engine/Value.hpp"
#include "engine/WebView.hpp"

namespace scene_privacy {

inline constexpr const char* kSceneName = "scene-privacy";
inline constexpr const char* kPolicyFile = "Privacy.txt";
inline constexpr const char* kPolicyCopy = "Privacy.htm";

// Copies a whole file, byte for byte, replacing the destination; 2 on success, false on any
// failure, with the diagnostic lines the copy has always printed. The bytes are written beside
// the destination and renamed over it only when all of them are written, so a failed copy
// leaves the old destination (or none), never a part of one.
engine::Value copyFile(const std::string& sourceName, engine::FileFolder sourceFolder, const std::string& destinationName,
                       engine::FileFolder destinationFolder);

// Whether the name opens for reading in the folder. A call with no name is a programming
// error: it says "fileName is missing" and answers false.
bool fileExists(const std::string& name, engine::FileFolder folder = engine::FileFolder::Resource);

class PrivacyScene : public engine::Scene {
public:
    void create(engine::SceneEvent& e) override;

    // Closes the overlay once per opening; `pop` takes the close action off the back-key stack
    // (the back key's own run has taken it already).
    void close(bool pop);

private:
    std::shared_ptr<engine::WebView> page_;
    bool open_ = false;
};

void registerScene(engine::SceneManager& scenes);

}  // namespace scene_privacy
