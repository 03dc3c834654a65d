#pragma once
// A falling fruit: one of the nine foods at the given x (or a random one) above the screen,
// light and bouncy, slowed with a little upward push once it has fallen 0.4 of the screen; the
// first fruits carry a dashed guide line down from where they start.
#include <memory>
#include <optional>

#include "Classes/_____OLD___Games/Falling/FallingItem.hpp"
#include "engine/Events.hpp"

namespace Classes::old_games::Falling {

class FallingFood : public FallingItem {
public:
    static std::shared_ptr<FallingFood> construct(std::optional<double> x = std::nullopt);

    void fall() override;
    std::string getName() const override { return "food"; }
    void destroy() override;

    void addWhiteArea();
    void removeWhiteArea();
    bool hasWhiteArea() const { return eattingArea_ != nullptr; }
    engine::Vec2 getFoodPosition() const;
    int kind() const { return kind_; }

private:
    void whenRemoved() override;
    std::shared_ptr<engine::DisplayObject> eattingArea_;
    engine::ListenerId check_ = 0;
    double startX_ = 0;
    int kind_ = 0;
};

}  // namespace Classes::old_games::Falling
