#pragma once
// The system's alert box: a title, a message and a row of buttons on a panel above everything
// on the stage, over a dim layer that keeps every touch from what lies beneath. It stays until
// a button is chosen (or the back key closes it); then it goes and the listener hears which.
//
// Each showing is recorded in System::calls as "alert <title>: <message> [<b1>|<b2>]", and
// each button is an object named "alert:<label>", so a test can find and tap it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Display.hpp"

namespace engine {

class Runtime;

struct AlertChoice {
    int index = 0;      // 1-based position of the button chosen; 0 when the back key closed it
    std::string label;  // the button's label; empty for the back key
};

using AlertListener = std::function<void(const AlertChoice&)>;

// The name of the object of a button with this label.
std::string alertButtonName(const std::string& label);

// Shows the alert now; the group returned is the alert (removed when it closes).
std::shared_ptr<Group> showAlert(Runtime& rt, const std::string& title, const std::string& message,
                                 const std::vector<std::string>& buttons, AlertListener listener = {});

}  // namespace engine
