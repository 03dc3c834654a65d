#pragma once
// The unicorn behind the table: its head and chest, the table, its two front legs on the table.
// It nods with its legs tapping when a scoop lands, and shakes its head at a fault.
#include <memory>

#include "engine/Display.hpp"

namespace Classes::Games::IceCream {

class BackgroundElements : public engine::Group {
public:
    static constexpr double kStepMs = 150;

    static std::shared_ptr<BackgroundElements> construct();

    void playYes();
    void playNo();

    engine::DisplayObject* head() const { return head_.get(); }
    engine::DisplayObject* table() const { return table_.get(); }

private:
    void build();

    std::shared_ptr<engine::DisplayObject> head_, table_, leftLeg_, rightLeg_;
};

}  // namespace Classes::Games::IceCream
