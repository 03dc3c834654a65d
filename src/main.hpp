#pragma once
// The main step: after the configuration step, builds the app-wide services on a runtime in
// their fixed order and enters the landing scene. The process entry wraps it in the app shell.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Value.hpp"

namespace engine { class Runtime; class Preferences; class SceneManager; class System; }

// Runs the configuration and main steps on rt; afterwards ctx() holds the run's values.
void startApp(engine::Runtime& rt);

// The six interface effects registered at start: name and file.
const std::vector<std::pair<std::string, std::string>>& interfaceEffects();

// Picks this start's music track from the stored `bgSound` (absent counts as 2; 1 and 2
// alternate, any other value stays), saves it and gives the track's path.
std::string chooseMusicTrack(engine::Preferences& prefs);

// Every scene of the app: landing, main menu, the two interim scenes, the parents' area and
// more-apps scenes, and every declared game that is built.
void registerAppScenes(engine::SceneManager& scenes);

// Registers the stand-in game under every card scene that has no scene yet, and the legacy
// stand-in under every legacy row without a game (asked for with MINIGAMES_STAND_IN_GAMES=1 in
// the process's environment).
void registerStandInGames(engine::SceneManager& scenes);

// --- links on a desktop ---------------------------------------------------------------------
// A link the desktop may be asked to open: http, https or mailto, with no spaces or control
// characters.
bool isOpenableLink(const std::string& link);
// The mailto link of a mail popup's options ({"to": [...], "subject": ..., "body": ...}).
std::optional<std::string> mailLink(const engine::Value& options);
// Starts `program` with the link as its one argument (an argument vector, no shell) and does not
// wait for it; false (and one line) when the link is refused or the program cannot be started.
bool openWithDesktop(const std::string& link, const std::string& program = "xdg-open");
// Waits until every program started by openWithDesktop has ended.
void waitForDesktopOpeners();
// Links and popups of `system` opened with the desktop's own handler.
void installDesktopOpeners(engine::System& system);
