// Sheet descriptors, image sheets and frame images.
//
// Descriptor frames: x, y, width, height give the packed region in the sheet's content units;
// sourceX, sourceY give where that region's top-left corner lies inside the untrimmed box
// (0 or more), sourceWidth, sourceHeight the box's size.
#include "engine/Sheet.hpp"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "DescriptorFields.hpp"
#include "DrawHelpers.hpp"
#include "PictureQuad.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "engine/Texture.hpp"

namespace engine {
namespace {

constexpr double kPlaceholderSize = 16;

// Absolute paths pass unchanged, as does any path when no runtime exists. Otherwise the system
// maps the path, and an empty result means it refused it.
std::optional<std::string> resolveResource(const std::string& path) {
    if (!path.empty() && path.front() == '/') return path;
    if (Runtime* r = Runtime::current()) return r->system().resourcePath(path);
    return path;
}

// One frame record into f; the reason when a field is wrong.
std::optional<std::string> readFrame(const Value& j, SheetFrame& f) {
    using descriptor::kLargestSide;
    if (!j.is_object()) return "it is " + descriptor::shown(j) + ", not a record";
    if (auto it = j.find("name"); it != j.end()) {
        if (!it->is_string()) return "\"name\" is " + descriptor::shown(*it) + ", not a text";
        // Read before the numbers, so that a report about a bad number can name the frame.
        f.name = it->get<std::string>();
    }
    // Either source size marks the frame as trimmed and makes both required. sourceX or sourceY
    // alone does not, and drawing then ignores them.
    f.trimmed = j.contains("sourceWidth") || j.contains("sourceHeight");
    struct Field {
        const char* key;
        double* out;
        bool required, size;
    };
    // Checked in this order, stopping at the first wrong field. The frame may then be half filled,
    // so the caller has to mark it unusable.
    const Field fields[] = {
        {"x", &f.x, true, false},
        {"y", &f.y, true, false},
        {"width", &f.width, true, true},
        {"height", &f.height, true, true},
        {"sourceX", &f.sourceX, false, false},
        {"sourceY", &f.sourceY, false, false},
        {"sourceWidth", &f.sourceWidth, f.trimmed, true},
        {"sourceHeight", &f.sourceHeight, f.trimmed, true},
    };
    // Positions are 0 or more, sizes above 0; none past the largest picture, so that no later
    // sum or physics body meets an infinite or degenerate box.
    for (const Field& field : fields)
        if (auto why = descriptor::numberField(j, field.key, field.required, 0, field.size, kLargestSide, *field.out))
            return why;
    return std::nullopt;
}

std::string sizeText(double v) {
    char buf[32];
    // %g prints 64 where std::to_string would print 64.000000.
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// Why a frame does not lie within a picture of width x height units, if it does not.
std::optional<std::string> outsidePicture(const SheetFrame& f, double width, double height) {
    // Lets rounding through: a sum of 100.0000001 against a width of 100 still passes.
    constexpr double kSlack = 1e-6;
    if (f.x + f.width > width + kSlack)
        return "\"x\" + \"width\" is " + sizeText(f.x + f.width) + ", past the picture's width " + sizeText(width);
    if (f.y + f.height > height + kSlack)
        return "\"y\" + \"height\" is " + sizeText(f.y + f.height) + ", past the picture's height " + sizeText(height);
    if (f.untrimmedWidth() > width + kSlack)
        return "\"sourceWidth\" is " + sizeText(f.sourceWidth) + ", wider than the picture (" + sizeText(width) + ")";
    if (f.untrimmedHeight() > height + kSlack)
        return "\"sourceHeight\" is " + sizeText(f.sourceHeight) + ", taller than the picture (" + sizeText(height) + ")";
    return std::nullopt;
}

std::string frameEntry(std::size_t index, const SheetFrame& f) {
    // Frames count from 1 here, as in ImageSheet::frame.
    return "frame " + std::to_string(index + 1) + (f.name.empty() ? "" : " \"" + f.name + "\"");
}

// Frames that do not lie within the picture are skipped; their places stay.
void skipFramesOutside(SheetOptions& opts, const std::string& source) {
    // Needs both content sizes above 0; the callers see to that.
    SkipReport report("sheet: " + source);
    for (std::size_t i = 0; i < opts.frames.size(); ++i) {
        SheetFrame& f = opts.frames[i];
        // Frames already found wrong have been reported once and are not tested again.
        if (!f.usable) continue;
        if (auto why = outsidePicture(f, opts.contentWidth, opts.contentHeight)) {
            f.usable = false;
            report.skip(frameEntry(i, f), *why);
        }
    }
}

}  // namespace

// --- descriptors --------------------------------------------------------------------------------

std::optional<Value> loadDescriptorJson(const std::string& path) {
    const auto full = resolveResource(path);
    if (!full) {
        logLine("sheet: descriptor outside the resource folder: " + path);
        return std::nullopt;
    }
    std::ifstream in(*full, std::ios::binary);
    if (!in) {
        logLine("sheet: descriptor missing: " + path);
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, a syntax error gives a discarded value, which the next test catches.
    Value v = Value::parse(text.str(), nullptr, false);
    if (v.is_discarded() || !v.is_object()) {
        logLine("sheet: descriptor damaged (not a JSON object): " + path);
        return std::nullopt;
    }
    return v;
}

SheetOptions sheetOptionsFromJson(const Value& descriptor, const std::string& source) {
    SheetOptions opts;
    opts.source = source;
    // Takes the sheet record either under a "sheet" key or as the descriptor itself.
    const Value& sheet = descriptor.is_object() && descriptor.contains("sheet") ? descriptor["sheet"] : descriptor;
    if (!sheet.is_object() || !sheet.contains("frames") || !sheet["frames"].is_array()) {
        logLine("sheet: " + source + " has no list of frames");
        // The caller gets options with no frames, not an error.
        return opts;
    }
    {
        // The block ends this report before skipFramesOutside opens one of its own.
        SkipReport report("sheet: " + source);
        for (const auto& j : sheet["frames"]) {
            SheetFrame f;
            if (auto why = readFrame(j, f)) {
                f.usable = false;  // it keeps its place, so that later indices stay right
                // The frame is pushed below, so the present size is the index it will get.
                report.skip(frameEntry(opts.frames.size(), f), *why);
            }
            opts.frames.push_back(std::move(f));
        }
    }
    const auto width = descriptor::numberField(sheet, "sheetContentWidth", false, 0, true, descriptor::kLargestSide,
                                               opts.contentWidth);
    const auto height = descriptor::numberField(sheet, "sheetContentHeight", false, 0, true, descriptor::kLargestSide,
                                                opts.contentHeight);
    if (width || height) {
        logLine("sheet: " + source + ": " + (width ? *width : *height) + "; the picture's size serves");
        // Both are cleared even if only one is wrong, since a declared width beside a measured
        // height would mix two scales. ImageSheet::create then fills in the picture's size.
        opts.contentWidth = opts.contentHeight = 0;
    }
    // Without a declared size the bounds cannot be tested yet; create does it once the picture is
    // loaded.
    if (opts.contentWidth > 0 && opts.contentHeight > 0) skipFramesOutside(opts, source);
    return opts;
}

// --- ImageSheet --------------------------------------------------------------------------------

std::shared_ptr<ImageSheet> ImageSheet::create(const std::string& picturePath, SheetOptions opts) {
    auto sheet = std::make_shared<ImageSheet>();
    sheet->picture_ = picturePath;
    sheet->texture_ = loadTexture(picturePath);
    // Regions are in content units; the loaded picture (perhaps "-hd") maps them to its pixels.
    if (!(opts.contentWidth > 0) || !(opts.contentHeight > 0)) {
        // One missing size replaces both. The sizes end up in content units, and drawing divides
        // by them.
        opts.contentWidth = sheet->texture_->width();
        opts.contentHeight = sheet->texture_->height();
        // A missing picture has been reported; its placeholder's size says nothing of the frames.
        if (!sheet->texture_->isPlaceholder()) skipFramesOutside(opts, opts.source.empty() ? picturePath : opts.source);
    }
    sheet->opts_ = std::move(opts);
    for (int i = 0; i < sheet->frameCount(); ++i) {
        const std::string& name = sheet->opts_.frames[i].name;
        // Indices start at 1. Skipped frames that have a name are entered too, so a name may lead
        // to an index for which frame returns null.
        if (!name.empty()) sheet->byName_.emplace(name, i + 1);  // the first of equal names wins
    }
    return sheet;
}

std::shared_ptr<ImageSheet> ImageSheet::grid(const std::string& picturePath, double frameWidth, double frameHeight,
                                             int frameCount) {
    SheetOptions opts;
    auto tex = loadTexture(picturePath);
    // The small addend saves quotients that fall just short of a whole number: 0.3 / 0.1 comes out
    // below 3 and would floor to 2.
    const int columns = frameWidth > 0 ? static_cast<int>(std::floor(tex->width() / frameWidth + 1e-9)) : 0;
    if (columns < 1 || !(frameHeight > 0) || frameCount < 1) {
        logLine("sheet: cannot cut " + std::to_string(frameCount) + " frames of " + std::to_string(frameWidth) + " x " +
                std::to_string(frameHeight) + " from " + picturePath);
        // Even a grid that cannot be cut gives a sheet, one without frames, so callers need no
        // null test.
        return create(picturePath, std::move(opts));
    }
    for (int i = 0; i < frameCount; ++i) {
        SheetFrame f;
        f.name = std::to_string(i + 1);
        // Fills rows from the left, top row first: with 4 columns, i = 5 is column 1 of row 1.
        f.x = (i % columns) * frameWidth;
        f.y = (i / columns) * frameHeight;
        f.width = frameWidth;
        f.height = frameHeight;
        opts.frames.push_back(f);
    }
    // Rows that run past the bottom of the picture are not refused above; create marks those
    // frames as skipped.
    return create(picturePath, std::move(opts));
}

const SheetFrame* ImageSheet::frame(int index) const {
    if (hasFrame(index)) return &opts_.frames[index - 1];
    if (index >= 1 && index <= frameCount()) return nullptr;  // skipped at load, and said then
    logLine("sheet: frame " + std::to_string(index) + " is not in 1.." + std::to_string(frameCount()) + " of " +
            picture_);
    return nullptr;
}

// Returns 0 for an unknown name, which is never a valid index.
int ImageSheet::frameIndex(const std::string& name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? 0 : it->second;
}

// --- SheetImage ----------------------------------------------------------------------------------

SheetImage::SheetImage(std::shared_ptr<ImageSheet> sheet, int frameIndex) : sheet_(std::move(sheet)), frame_(frameIndex) {
    if (!sheet_) {
        logLine("sheet: a frame image needs a sheet; drawing a placeholder");
        return;
    }
    // Without a usable frame valid_ stays unset and drawSelf shows the placeholder.
    if (const SheetFrame* f = sheet_->frame(frameIndex)) {
        valid_ = true;
        w_ = f->untrimmedWidth();
        h_ = f->untrimmedHeight();
    }
}

void SheetImage::setFrameIndex(int index) { showFrame(sheet_, index); }

void SheetImage::showFrame(const std::shared_ptr<ImageSheet>& sheet, int index) {
    // Read while sheet_ is still the old sheet: assigning the new one may free the frame that old
    // points to, so both factors are worked out first.
    const SheetFrame* old = valid_ ? &sheet_->options().frames[frame_ - 1] : nullptr;
    // The stretch of the old frame carries over to the new one.
    const double sx = old && old->untrimmedWidth() > 0 ? w_ / old->untrimmedWidth() : 1;
    const double sy = old && old->untrimmedHeight() > 0 ? h_ / old->untrimmedHeight() : 1;
    sheet_ = sheet;
    frame_ = index;
    valid_ = sheet_ && sheet_->hasFrame(index);
    // The old size stays, so the placeholder fills the same box. The stretch is lost, though: the
    // next valid frame starts again at 1.
    if (!valid_) return;
    const SheetFrame& f = sheet_->options().frames[index - 1];
    w_ = f.untrimmedWidth() * sx;
    h_ = f.untrimmedHeight() * sy;
}

void SheetImage::drawSelf(RenderContext& rc, const Affine& m, float alpha) {
    const Bounds box = localBounds();
    const std::uint32_t color = RenderContext::packColor(fillColor(), alpha);
    if (!valid_) {
        const auto& ph = Texture::placeholder();
        // The placeholder covers the whole box, with no trimming.
        submitPicture(rc, leafState(rc, *this, ph.get()), m, box, box, TexRect{}, color, movedCorners(*this));
        return;
    }
    const SheetFrame& f = sheet_->options().frames[frame_ - 1];
    const SheetOptions& o = sheet_->options();
    // How far the object's size departs from the frame's own; the trimmed offset and region must
    // scale by the same factor.
    const double sx = f.untrimmedWidth() > 0 ? w_ / f.untrimmedWidth() : 1;
    const double sy = f.untrimmedHeight() > 0 ? h_ / f.untrimmedHeight() : 1;
    // The packed region sits at its offset inside the untrimmed box.
    Bounds region;
    const double ox = f.trimmed ? f.sourceX : 0, oy = f.trimmed ? f.sourceY : 0;
    region.add(box.xMin + ox * sx, box.yMin + oy * sy);
    // With sourceX 10, width 30, an untrimmed width of 50 and w_ at 100, sx is 2 and the region
    // runs from 20 to 80 within the box.
    region.add(box.xMin + (ox + f.width) * sx, box.yMin + (oy + f.height) * sy);
    // Fractions of the content size, not of pixels, so a picture with twice the pixels needs no
    // other numbers: x 64 of 256 is 0.25 in both.
    const TexRect uv{static_cast<float>(f.x / o.contentWidth), static_cast<float>(f.y / o.contentHeight),
                     static_cast<float>((f.x + f.width) / o.contentWidth),
                     static_cast<float>((f.y + f.height) / o.contentHeight)};
    submitPicture(rc, leafState(rc, *this, sheet_->texture().get()), m, box, region, uv, color, movedCorners(*this));
}

std::shared_ptr<SheetImage> newSheetImage(Group* parent, const std::shared_ptr<ImageSheet>& sheet, int frameIndex) {
    auto img = std::make_shared<SheetImage>(sheet, frameIndex);
    placeNew(img, parent);
    return img;
}

}  // namespace engine
