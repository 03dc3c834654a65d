#pragma once
// The system around the app: run environment, platform name, screen, folders, system events,
// links and popups, and the phone's interface calls (recorded on a desktop).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/CallbackList.hpp"
#include "engine/DeviceInfo.hpp"
#include "engine/Events.hpp"

namespace engine {

enum class SystemEventType { Suspend, Resume, Start, Exit, Other };
const char* systemEventName(SystemEventType t);

struct SystemEvent : Event {
    SystemEventType type = SystemEventType::Other;
    SystemEvent() { name = "system"; }
};

using SystemEventHandler = std::function<void(SystemEvent&)>;

struct Folders {
    std::string resource;  // the app's resource folder (read-only pictures, sounds, fonts)
    std::string data;      // the user's data folder (preferences, logs)
    std::string temp;      // a temporary folder
};

class System {
public:
    std::string environment = "device";  // "simulator" or "device"
    std::string platformName = "Linux";
    int pixelWidth = 540, pixelHeight = 960;
    Folders folders;
    DeviceInfo device;

    // A path inside one of the folders; nothing when `relative` would leave it ("..", a second
    // leading slash, a backslash at the start) or is empty. One leading "/" means "inside the
    // folder" and is dropped.
    static std::optional<std::string> confine(const std::string& folder, const std::string& relative);
    std::optional<std::string> resourcePath(const std::string& relative) const { return confine(folders.resource, relative); }
    std::optional<std::string> dataPath(const std::string& relative) const { return confine(folders.data, relative); }
    std::optional<std::string> tempPath(const std::string& relative) const { return confine(folders.temp, relative); }

    ListenerId addSystemListener(SystemEventHandler fn);
    void removeSystemListener(ListenerId id);
    // Delivers a system event to every listener now.
    void dispatchSystemEvent(SystemEventType type);

    // Links and popups. The opener decides; with none set, links are recorded and "opened".
    // Returns false when the link could not be opened.
    bool openURL(const std::string& url);
    std::function<bool(const std::string&)> urlOpener;
    bool showPopup(const std::string& kind);
    bool showPopup(const std::string& kind, const Value& options);
    std::function<bool(const std::string&, const Value&)> popupOpener;

    // Interface calls, recorded ("statusBar hidden", "immersiveSticky", "activityIndicator off").
    void setStatusBarHidden(bool hidden);
    void setImmersive(const std::string& mode);
    void setActivityIndicator(bool on);

    // Asks the app to end: the loop stops after the frame that is running (recorded as "quit").
    void requestQuit();
    bool quitRequested() const { return quitRequested_; }

    // What was asked of the system, one line each, for tests: "openURL <url>", "popup rateApp", ...
    std::vector<std::string> calls;

private:
    CallbackList<SystemEvent&> listeners_;
    bool quitRequested_ = false;
};

}  // namespace engine
