/*
 * Writes the outer JSON by hand to control the line breaks, and uses ordered_json for the inner
 * values so that keys keep the order in which they are added.
 */
#include "Descriptor.hpp"

#include <nlohmann/json.hpp>

namespace assetgen {

namespace {

using Json = nlohmann::ordered_json;

// The name and source size come from the frame itself, while the trim offset, and whether source
// fields are written at all, come from its owner.
Json frameJson(const FrameSpec& f, const FrameSpec& owner, const Rect& r, int s) {
    Json j;
    j["name"] = f.name;
    j["x"] = r.x * s;
    j["y"] = r.y * s;
    j["width"] = r.w * s;
    j["height"] = r.h * s;
    if (owner.sourceFields) {
        j["sourceX"] = owner.offset.x * s;
        j["sourceY"] = owner.offset.y * s;
        j["sourceWidth"] = f.size.w * s;
        j["sourceHeight"] = f.size.h * s;
    }
    return j;
}

}  // namespace

std::string descriptorJson(const SheetManifest& sheet, const std::vector<Rect>& regions, int scale) {
    std::string out = "{\n  \"frames\": [\n";
    for (size_t i = 0; i < sheet.frames.size(); ++i) {
        const FrameSpec& f = sheet.frames[i];
        out += "    " + frameJson(f, sheet.owner(f), regions[i], scale).dump();
        out += i + 1 < sheet.frames.size() ? ",\n" : "\n";
    }
    out += "  ],\n";
    out += "  \"sheetContentWidth\": " + std::to_string(sheet.content.w * scale) + ",\n";
    out += "  \"sheetContentHeight\": " + std::to_string(sheet.content.h * scale) + ",\n";
    Json index = Json::object();
    // Indexes count from 1, so the first frame maps to 1.
    for (size_t i = 0; i < sheet.frames.size(); ++i) index[sheet.frames[i].name] = i + 1;
    out += "  \"frameIndex\": " + index.dump();
    // The comma before this key is written with it, so a sheet without sequences still ends in
    // valid JSON.
    if (!sheet.sequences.empty()) {
        Json seqs = Json::array();
        for (const auto& s : sheet.sequences)
            seqs.push_back(Json{{"name", s.name}, {"frames", s.frames}, {"time", s.timeMs}, {"loopCount", s.loopCount}});
        out += ",\n  \"sequenceData\": " + seqs.dump();
    }
    out += "\n}\n";
    return out;
}

}  // namespace assetgen
