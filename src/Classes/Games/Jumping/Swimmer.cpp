/*
 * Builds a two-frame swimming sprite, or a still placeholder where the sheet is too short, and
 * turns, pauses or resumes it. picture_ is set in both cases and carries the mirroring; sprite_ is
 * set just for the real sprite, so stop and swim check it first.
 */
#include "Classes/Games/Jumping/Swimmer.hpp"

#include "Assets/Images/Games/Jumping/Jumping.hpp"

namespace Classes::Games::Jumping {
namespace {

bool sheetHasFrames(const Assets::SheetDescriptor& sheet) {
    // Frame numbers count from 1, so a sheet with at least 30 frames holds both.
    return static_cast<int>(sheet.getSheet().frames.size()) >= Swimmer::kSecondFrame;
}

}  // namespace

void Swimmer::injectSpriteData(double frameMs) {
    auto& sheet = Assets::Images::Games::Jumping::Jumping();
    std::vector<engine::SpriteSequence> sequences;
    if (const auto* present = sheet.getSequenceData()) sequences = *present;
    // The old "swim" is dropped first, so repeated calls leave one copy, and the sheet's other
    // sequences are kept.
    std::erase_if(sequences, [](const engine::SpriteSequence& s) { return s.name == "swim"; });
    sequences.push_back({.name = "swim", .frames = {kFirstFrame, kSecondFrame}, .time = 2 * frameMs, .loopCount = 0});
    sheet.injectSpriteData(std::move(sequences));
}

std::shared_ptr<Swimmer> Swimmer::construct() {
    // Must come before the sprite is made, which reads the sequences from the sheet.
    injectSpriteData(kFrameMs);
    auto swimmer = std::make_shared<Swimmer>();
    engine::placeNew(swimmer, nullptr);
    auto& sheet = Assets::Images::Games::Jumping::Jumping();
    if (sheetHasFrames(sheet)) {
        swimmer->sprite_ = engine::newSprite(swimmer.get(), sheet.imageSheet(), *sheet.getSequenceData());
        swimmer->sprite_->setSequence("swim");
        swimmer->sprite_->play();
        swimmer->picture_ = swimmer->sprite_;
    } else {
        // The descriptor says the missing frame once and gives the placeholder.
        swimmer->picture_ = sheet.image(swimmer.get(), "swim-29");
    }
    swimmer->picture_->xScale = -1;
    return swimmer;
}

void Swimmer::toLeft() {
    picture_->xScale = 1;
    // The shift comes with each call, even if the picture already faces this way.
    x -= kTurnShift;
}

void Swimmer::toRight() {
    picture_->xScale = -1;
    x += kTurnShift;
}

void Swimmer::stop() {
    if (sprite_) sprite_->pause();
}

void Swimmer::swim() {
    if (sprite_) sprite_->play();
}

}  // namespace Classes::Games::Jumping
