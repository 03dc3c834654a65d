#pragma once
// Tap the dinosaur's data: the five rocks (a frame of the game's sheet, a place on the screen
// and the ways out an object may take from behind it) and the fourteen objects that peek out
// (ten dinosaurs, two bombs and two traps), each with its way out and its size behind a rock.
#include <string>
#include <vector>

namespace Classes::old_games::TapDino::Config {

struct HidingObject {
    std::string name;               // frame of the game's sheet
    double x = 0, y = 0;            // centre, in content units
    std::vector<std::string> type;  // the ways out: "jump", "left", "right"
    bool allows(const std::string& exit) const;
};

struct Object {
    std::string name;         // a dinosaur frame, or "bomb-object" / "trap-object"
    std::string type;         // its way out
    double scale = 0;         // its size behind a rock
    std::string object_type;  // "dino" or "other"
    bool isDino() const { return object_type == "dino"; }
};

// The rocks on a screen of w x h, in the table's order.
std::vector<HidingObject> hidingObjects(double w, double h);
const std::vector<Object>& objects();

}  // namespace Classes::old_games::TapDino::Config
