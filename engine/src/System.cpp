/*
 * Turns resource names into paths under a folder, passes system events to listeners, and takes
 * requests to the platform such as opening a link or a popup. Link and popup requests are noted as
 * text in calls before their argument is checked, so refused ones appear there too. They then go
 * to an opener callback if one is set.
 */
#include "engine/System.hpp"

#include <algorithm>
#include <string_view>

#include "engine/Log.hpp"
#include "engine/Value.hpp"

namespace engine {

const char* systemEventName(SystemEventType t) {
    switch (t) {
        case SystemEventType::Suspend: return "suspend";
        case SystemEventType::Resume: return "resume";
        case SystemEventType::Start: return "start";
        case SystemEventType::Exit: return "exit";
        case SystemEventType::Other: break;
    }
    return "other";
}

namespace {

// True when some segment of `path` (split at '/' or '\') is "..".
bool climbsUp(std::string_view path) {
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find_first_of("/\\", start), path.size());
        if (path.substr(start, end - start) == "..") return true;
        // When no separator is left, end is path.size(), so start passes it and the loop ends.
        // "a/../b" gives "a" and then "..", a match; "a..b" is one segment and passes.
        start = end + 1;
    }
    return false;
}

}  // namespace

std::optional<std::string> System::confine(const std::string& folder, const std::string& given) {
    // Callers write "/L/data.zip" for "L/data.zip inside the folder": one leading slash goes.
    const std::string relative = !given.empty() && given.front() == '/' ? given.substr(1) : given;
    // Only one slash was dropped, so "//x" still starts with one here and is refused rather than
    // joined.
    if (relative.empty() || relative.front() == '/' || relative.front() == '\\') return std::nullopt;
    // C file functions stop at a NUL, so the path opened would be shorter than the one checked.
    if (relative.find('\0') != std::string::npos || climbsUp(relative)) return std::nullopt;
    if (folder.empty()) return relative;
    if (folder.back() == '/') return folder + relative;
    return folder + "/" + relative;
}

ListenerId System::addSystemListener(SystemEventHandler fn) { return listeners_.add(std::move(fn)); }

void System::removeSystemListener(ListenerId id) { listeners_.remove(id); }

void System::dispatchSystemEvent(SystemEventType type) {
    SystemEvent e;
    e.type = type;
    e.fields()["type"] = systemEventName(type);
    listeners_.call(e);
}

bool System::openURL(const std::string& url) {
    calls.push_back("openURL " + url);
    if (url.empty()) {
        logLine("system: openURL with an empty link");
        return false;
    }
    // With no opener set the request counts as done.
    return urlOpener ? urlOpener(url) : true;
}

bool System::showPopup(const std::string& kind) { return showPopup(kind, Value::object()); }

bool System::showPopup(const std::string& kind, const Value& options) {
    calls.push_back("popup " + kind);
    if (kind.empty()) {
        logLine("system: showPopup with no kind");
        return false;
    }
    return popupOpener ? popupOpener(kind, options) : true;
}

void System::requestQuit() {
    // Repeated requests leave a single "quit" entry.
    if (!quitRequested_) calls.push_back("quit");
    quitRequested_ = true;
}

void System::setStatusBarHidden(bool hidden) { calls.push_back(hidden ? "statusBar hidden" : "statusBar shown"); }

void System::setImmersive(const std::string& mode) { calls.push_back(mode.empty() ? "immersive off" : mode); }

void System::setActivityIndicator(bool on) { calls.push_back(on ? "activityIndicator on" : "activityIndicator off"); }

}  // namespace engine
