#include "Assets/SheetDescriptor.hpp"

#include <map>

#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "engine/Value.hpp"

namespace Assets {
namespace {

struct Registry {
    std::map<std::string, std::unique_ptr<SheetDescriptor>> descriptors;
    // Held weakly: a sheet nothing draws from any more lets its picture go at the next scene
    // change, and is built again when it is asked for.
    std::map<std::string, std::weak_ptr<engine::ImageSheet>> sheets;
    std::weak_ptr<engine::Stage> runStage;  // the run the tables belong to
    bool filled = false;
};

Registry& registry() {
    static Registry r;
    return r;
}

// A new runtime is a new run: what the old one loaded (textures included) must go.
Registry& currentRegistry() {
    Registry& r = registry();
    engine::Runtime* now = engine::Runtime::current();
    if (!now) return r;
    const std::shared_ptr<engine::Stage> stage = now->stageRef();
    if (r.filled && r.runStage.lock() != stage) {
        r.descriptors.clear();
        r.sheets.clear();
    }
    r.runStage = stage;
    r.filled = true;
    return r;
}

std::string resolveResource(const std::string& relative) {
    engine::Runtime* now = engine::Runtime::current();
    if (!now) return relative;
    return now->system().resourcePath(relative).value_or(relative);
}

}  // namespace

SheetDescriptor::SheetDescriptor(std::string moduleName, std::string picturePath)
    : module_(std::move(moduleName)), picture_(std::move(picturePath)) {
    load();
}

std::string SheetDescriptor::descriptorPathFor(const std::string& picturePath) {
    const auto slash = picturePath.find_last_of('/');
    const auto dot = picturePath.find_last_of('.');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? picturePath.substr(0, dot) : picturePath) + ".json";
}

void SheetDescriptor::load() {
    // A missing or damaged file is reported (one line) by the loader; the sheet stays empty.
    const std::string file = descriptorPathFor(picture_);
    const std::optional<engine::Value> json = engine::loadDescriptorJson(resolveResource(file));
    if (!json) return;
    loaded_ = true;
    sheet = engine::sheetOptionsFromJson(*json, file);
    const auto names = json->find("frameIndex");
    if (names != json->end() && names->is_object()) {
        engine::SkipReport report("sheet: " + file);
        const auto frames = static_cast<long long>(sheet.frames.size());
        for (const auto& [name, index] : names->items()) {
            if (const auto n = engine::wholeNumberIn(index, 1, frames))
                frameIndex[name] = static_cast<int>(*n);
            else
                report.skip("frameIndex \"" + name + "\"", index.dump() + " is not a frame number from 1 to " + std::to_string(frames));
        }
    } else {
        for (std::size_t i = 0; i < sheet.frames.size(); ++i) frameIndex[sheet.frames[i].name] = static_cast<int>(i) + 1;
    }
    const auto sequences = json->find("sequenceData");
    if (sequences != json->end()) sequenceData = engine::sequencesFromJson(*sequences, file);
}

std::optional<int> SheetDescriptor::getFrameIndex(std::string_view name) const {
    const auto it = frameIndex.find(std::string(name));
    if (it == frameIndex.end()) return std::nullopt;
    return it->second;
}

std::optional<int> SheetDescriptor::neededFrame(std::string_view name) {
    if (auto index = getFrameIndex(name)) return index;
    // A file that did not load was reported by its loader: its frames are no news.
    if (loaded_ && saidMissing_.insert(std::string(name)).second)
        engine::logLine("the sheet " + module_ + " has no frame \"" + std::string(name) + "\"; drawing a placeholder");
    return std::nullopt;
}

namespace {

// The platform's frameless picture: what a sprite is before it picks a frame.
class FramePlaceholder : public engine::SheetImage {
public:
    FramePlaceholder() : engine::SheetImage(std::shared_ptr<engine::ImageSheet>()) {}
};

}  // namespace

std::shared_ptr<engine::SheetImage> SheetDescriptor::placeholder() { return std::make_shared<FramePlaceholder>(); }

void SheetDescriptor::place(const std::shared_ptr<engine::DisplayObject>& picture, engine::Group* parent) {
    engine::placeNew(picture, parent);
    picture->anchorX = picture->anchorY = 0;
}

const std::vector<engine::SpriteSequence>* SheetDescriptor::getSequenceData() const {
    return sequenceData ? &*sequenceData : nullptr;
}

void SheetDescriptor::injectSpriteData(std::vector<engine::SpriteSequence> sequences) {
    sequenceData = std::move(sequences);
}

std::shared_ptr<engine::ImageSheet> SheetDescriptor::imageSheet(const std::string& picture) {
    const std::string& path = picture.empty() ? picture_ : picture;
    auto& sheets = currentRegistry().sheets;
    auto& entry = sheets[path];
    auto built = entry.lock();
    if (!built) entry = built = engine::ImageSheet::create(path, sheet);
    return built;
}

SheetDescriptor& descriptor(const std::string& moduleName, const std::string& picturePath) {
    auto& all = currentRegistry().descriptors;
    auto& entry = all[moduleName];
    if (!entry) entry = std::make_unique<SheetDescriptor>(moduleName, picturePath);
    return *entry;
}

void resetDescriptors() {
    Registry& r = registry();
    r.descriptors.clear();
    r.sheets.clear();
    r.filled = false;
    r.runStage.reset();
}

}  // namespace Assets
