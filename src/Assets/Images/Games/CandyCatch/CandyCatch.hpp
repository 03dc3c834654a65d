#pragma once
// Descriptor module "Assets/Images/Games/CandyCatch/CandyCatch": the candy catch's sheet, from
// which the chain, the candies, the sack, the unicorn and the scene's ground strip draw.
#include <memory>
#include <string>

#include "Assets/SheetDescriptor.hpp"
#include "engine/Sheet.hpp"

namespace Assets::Images::Games::CandyCatch {

inline constexpr const char* kCandyCatchPicture = "Assets/Images/Games/CandyCatch/CandyCatch.png";

// The shared descriptor of the run.
Assets::SheetDescriptor& CandyCatch();

// An image of one of its frames in `parent` (the stage when null); an unknown name logs one line
// and gives the platform's placeholder.
std::shared_ptr<engine::SheetImage> frameImage(engine::Group* parent, const std::string& frame);

}  // namespace Assets::Images::Games::CandyCatch
