#pragma once
// A dinosaur of the habitat-sorting game: a group standing on its path place, holding one
// picture of the kit's sheet that the finger carries about (the group stays), grows while it is
// placed and settles at a place of its habitat.
#include <functional>
#include <memory>
#include <string>

#include "Classes/_____OLD___Games/SortHabitat/Config.hpp"
#include "engine/Display.hpp"
#include "engine/Geometry.hpp"

namespace Classes::old_games::SortHabitat {

inline constexpr const char* kSortTag = "sort";

class Dino : public engine::Group {
public:
    void construct(const DinoRow& row);

    engine::DisplayObject& getImage() const { return *image_; }
    const std::string& getType() const { return row_.type; }
    void setNormalScale();
    void setOrgScale();
    void setImageBack();
    // Grows, then flies to `place` (screen) and shrinks; then `settled` with the path place it
    // came from, then `callback`.
    void setOnPlace(const Place& place, int pathPlace, std::function<void()> callback);
    void stopMoving();
    bool isListening() const { return listener_ != 0; }

    double scale = 0.7;  // the path place's
    int position = 0;    // the path place's number
    std::function<void(Dino&, double x, double y)> onDinoDropped;
    std::function<void(int position)> onDinoSetOnPlace;

private:
    DinoRow row_;
    std::shared_ptr<engine::DisplayObject> image_;
    engine::Vec2 org_{};  // where the picture was when the last drag began
    engine::ListenerId listener_ = 0;
};

}  // namespace Classes::old_games::SortHabitat
