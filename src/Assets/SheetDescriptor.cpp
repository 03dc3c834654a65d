#include "Assets/SheetDescriptor.hpp"

#include <map>

#include "engine/Log.hpp"
#include "engine/Runtime.hpp"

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

engine::SpriteSequence sequenceFromJson(const engine::Value& v) {
    engine::SpriteSequence s;
    s.name = v.value("name", std::string());
    if (v.contains("frames") && v["frames"].is_array())
        for (const auto& f : v["frames"])
            if (f.is_number()) s.frames.push_back(f.get<int>());
    s.start = v.value("start", 1);
    s.count = v.value("count", 1);
    s.time = v.value("time", 0.0);
    s.loopCount = v.value("loopCount", 0);
    return s;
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
    const std::optional<engine::Value> json = engine::loadDescriptorJson(resolveResource(descriptorPathFor(picture_)));
    if (!json) return;
    sheet = engine::sheetOptionsFromJson(*json);
    const auto names = json->find("frameIndex");
    if (names != json->end() && names->is_object()) {
        for (const auto& [name, index] : names->items())
            if (index.is_number_integer()) frameIndex[name] = index.get<int>();
    } else {
        for (std::size_t i = 0; i < sheet.frames.size(); ++i) frameIndex[sheet.frames[i].name] = static_cast<int>(i) + 1;
    }
    const auto sequences = json->find("sequenceData");
    if (sequences != json->end() && sequences->is_array()) {
        std::vector<engine::SpriteSequence> list;
        for (const auto& s : *sequences) list.push_back(sequenceFromJson(s));
        sequenceData = std::move(list);
    }
}

std::optional<int> SheetDescriptor::getFrameIndex(std::string_view name) const {
    const auto it = frameIndex.find(std::string(name));
    if (it == frameIndex.end()) return std::nullopt;
    return it->second;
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
