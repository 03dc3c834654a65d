#pragma once
// Packed sprite sheets: a picture plus the frames cut from it.
//
// A frame's packed region (x, y, width, height) lies in the sheet's content space
// (contentWidth x contentHeight); the picture may be larger ("-hd": twice the pixels), and
// regions are scaled by picture size / content size. A trimmed frame shows at its untrimmed
// size (sourceWidth x sourceHeight) with the packed region drawn at its offset inside that box
// (see docs/assets.md for the sign of the offset); anchors refer to the untrimmed box.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Display.hpp"
#include "engine/ValueHolder.hpp"

namespace engine {

class Texture;

struct SheetFrame {
    std::string name;
    double x = 0, y = 0, width = 0, height = 0;  // packed region, content units of the sheet
    bool trimmed = false;
    double sourceX = 0, sourceY = 0, sourceWidth = 0, sourceHeight = 0;
    bool usable = true;  // false: a field was wrong, so the frame was skipped at load
    double untrimmedWidth() const { return trimmed ? sourceWidth : width; }
    double untrimmedHeight() const { return trimmed ? sourceHeight : height; }
};

struct SheetOptions {
    std::vector<SheetFrame> frames;  // index order (1-based in the API)
    double contentWidth = 0, contentHeight = 0;
    std::string source;  // the descriptor's file, for messages
};

// Reads a descriptor JSON written by the asset generator ("Assets/Images/Fx/FX.json"), relative
// to the resource folder unless absolute; nothing (and one log line) when it is missing or
// damaged.
std::optional<Value> loadDescriptorJson(const std::string& path);
// Frames and content size from such a descriptor (its top level, or its "sheet" record), named
// `source` in messages. A frame with a wrong field (a type, a size that is not finite and
// positive, a region outside the picture) is skipped: it keeps its place in the index order,
// is no frame of the sheet, and one line names the file, the frame and the field.
SheetOptions sheetOptionsFromJson(const Value& descriptor, const std::string& source = "descriptor");

class ImageSheet {
public:
    // The picture is chosen like any picture ("-hd" twin when the screen is sharp enough). A
    // content size of 0 takes the picture's natural size, and frames outside it are skipped.
    static std::shared_ptr<ImageSheet> create(const std::string& picturePath, SheetOptions opts);
    // `frameCount` frames of frameWidth x frameHeight cut row by row from the top left.
    static std::shared_ptr<ImageSheet> grid(const std::string& picturePath, double frameWidth, double frameHeight,
                                            int frameCount);
    int frameCount() const { return static_cast<int>(opts_.frames.size()); }
    // In range and not skipped at load.
    bool hasFrame(int index) const { return index >= 1 && index <= frameCount() && opts_.frames[index - 1].usable; }
    // 1-based; nullptr out of range (with one log line) or for a skipped frame.
    const SheetFrame* frame(int index) const;
    // 1-based index of a frame by name; 0 when none.
    int frameIndex(const std::string& name) const;
    const SheetOptions& options() const { return opts_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const std::string& picturePath() const { return picture_; }

private:
    std::string picture_;
    SheetOptions opts_;
    std::shared_ptr<Texture> texture_;
    std::unordered_map<std::string, int> byName_;
};

// One frame of a sheet as a picture at its untrimmed size. An index out of range logs one line
// and gives a placeholder of 16 x 16. Setting the size stretches the frame; a later frame of
// another size (a sprite's) keeps the stretch.
class SheetImage : public DisplayObject {
public:
    SheetImage(std::shared_ptr<ImageSheet> sheet, int frameIndex);
    double width() const override { return w_; }
    double height() const override { return h_; }
    void setWidth(double w) override { w_ = w; }
    void setHeight(double h) override { h_ = h; }
    int frameIndex() const { return frame_; }
    const std::shared_ptr<ImageSheet>& sheet() const { return sheet_; }

protected:
    // No frame yet (a sprite picks its first one itself).
    explicit SheetImage(std::shared_ptr<ImageSheet> sheet) : sheet_(std::move(sheet)) {}
    void drawSelf(RenderContext& rc, const Affine& toContent, float alpha) override;
    void setFrameIndex(int index);
    // Shows frame `index` of `sheet` (a sprite's sequence may draw from another sheet); an index
    // out of range shows the placeholder without a log line (the caller has told already).
    void showFrame(const std::shared_ptr<ImageSheet>& sheet, int index);

private:
    std::shared_ptr<ImageSheet> sheet_;
    int frame_ = 1;
    bool valid_ = false;
    double w_ = 16, h_ = 16;
};

std::shared_ptr<SheetImage> newSheetImage(Group* parent, const std::shared_ptr<ImageSheet>& sheet, int frameIndex);

}  // namespace engine
