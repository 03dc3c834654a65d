#pragma once
// A sprite-sheet descriptor: the frames of one packed picture, read from the JSON that the asset
// generator writes beside the picture ("Assets/Images/Fx/FX.png" -> "Assets/Images/Fx/FX.json").
//
// Each descriptor module is one shared table for the run: the first use loads it, every later
// use sees the same object, so sequences written by one game stay for the next (last writer
// wins). A run is one runtime: when the runtime changes, every descriptor is loaded afresh.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/Sheet.hpp"
#include "engine/Sprite.hpp"

namespace Assets {

class SheetDescriptor {
public:
    SheetDescriptor(std::string moduleName, std::string picturePath);

    // Frames (index order) and the content size of the base picture.
    engine::SheetOptions sheet;
    // Frame name -> 1-based index.
    std::unordered_map<std::string, int> frameIndex;
    // Named sequences, present once a user has written them (or the descriptor file had some).
    std::optional<std::vector<engine::SpriteSequence>> sequenceData;

    const engine::SheetOptions& getSheet() const { return sheet; }
    // Nothing for a name the sheet lacks.
    std::optional<int> getFrameIndex(std::string_view name) const;
    // The same for a frame someone needs to draw: a name the sheet lacks is said once a run (and
    // not at all when the descriptor itself is missing, which its loader said).
    std::optional<int> neededFrame(std::string_view name);
    // The one way to draw a frame: a picture of it in `parent` (the stage when null), anchored at
    // its top-left corner. T is engine::SheetImage or a class of its own derived from it (a
    // candy, a chain link). A name the sheet lacks is said once and draws the 16 x 16
    // placeholder, so whatever uses it still builds; for it the sheet's picture is not loaded.
    template <class T = engine::SheetImage>
    std::shared_ptr<T> image(engine::Group* parent, std::string_view frame);
    // Null until sequences have been written.
    const std::vector<engine::SpriteSequence>* getSequenceData() const;
    // Replaces the sequences for the rest of the run.
    void injectSpriteData(std::vector<engine::SpriteSequence> sequences);

    // The engine sheet of `picture` (this descriptor's own picture when empty), shared by every
    // module that draws from it while any of them does; built again once all have let it go.
    std::shared_ptr<engine::ImageSheet> imageSheet(const std::string& picture = {});

    const std::string& moduleName() const { return module_; }
    const std::string& picturePath() const { return picture_; }
    bool isEmpty() const { return sheet.frames.empty(); }

    // Where the descriptor file lies: the picture path with ".json" for its extension.
    static std::string descriptorPathFor(const std::string& picturePath);

private:
    static void place(const std::shared_ptr<engine::DisplayObject>& picture, engine::Group* parent);
    // 16 x 16, drawn as the platform's placeholder, with no sheet loaded for it and no line said.
    static std::shared_ptr<engine::SheetImage> placeholder();
    void load();
    std::string module_;
    std::string picture_;
    bool loaded_ = false;
    std::set<std::string> saidMissing_;
};

template <class T>
std::shared_ptr<T> SheetDescriptor::image(engine::Group* parent, std::string_view frame) {
    const std::optional<int> index = neededFrame(frame);
    std::shared_ptr<T> picture;
    if constexpr (std::is_same_v<T, engine::SheetImage>)
        picture = index ? std::make_shared<T>(imageSheet(), *index) : placeholder();
    else  // a class of its own cannot be a bare placeholder; the platform says the frame again
        picture = std::make_shared<T>(imageSheet(), index.value_or(0));
    place(picture, parent);
    return picture;
}

// The descriptor of a module, loaded on first use; the same object for the rest of the run.
SheetDescriptor& descriptor(const std::string& moduleName, const std::string& picturePath);
// Forgets every descriptor and built sheet (a fresh run; tests).
void resetDescriptors();

}  // namespace Assets
