#pragma once
// A bare run for the common components: a runtime of its own on fresh folders (the resource
// folder a test's own unless it asks for the generated one), the virtual audio backend, a
// fixed seed and an app context with its defaults; no app started, no app back-key stack.
#include <filesystem>
#include <string>

#include "AppContext.hpp"
#include "engine/Audio.hpp"
#include "engine/Driver.hpp"
#include "engine/Runtime.hpp"
#include "engine/Storage.hpp"

namespace commontest {

namespace fs = std::filesystem;

class BareRun {
public:
    explicit BareRun(const std::string& resourceFolder = {}, int width = 540, int height = 960)
        : rt(config(resourceFolder, width, height)), driver(rt) {
        engine::installAudio(rt, engine::AudioBackend::Virtual);
        resetCtx(rt);
        ctx().preference = &rt.preferences();
    }
    ~BareRun() { clearCtx(); }

    std::string resource(const std::string& relative) { return (fs::path(rt.system().folders.resource) / relative).string(); }
    std::string temp(const std::string& relative) { return (fs::path(rt.system().folders.temp) / relative).string(); }
    void writeResource(const std::string& relative, const std::string& text) { engine::writeFileAtomic(resource(relative), text); }

    engine::Runtime rt;
    engine::Driver driver;

private:
    static engine::RuntimeConfig config(const std::string& resource, int width, int height) {
        engine::RuntimeConfig c;
        c.pixelWidth = width;
        c.pixelHeight = height;
        c.seed = 7;
        c.folders.resource = resource;
        return c;
    }
};

// A fresh folder, removed at the end.
class Folder {
public:
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "common-test-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// A property list of key/value pairs, in order.
inline std::string plist(std::initializer_list<std::pair<const char*, const char*>> pairs) {
    std::string s = "<?xml version=\"1.0\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [k, v] : pairs) s += std::string("<key>") + k + "</key><string>" + v + "</string>\n";
    return s + "</dict>\n</plist>\n";
}

}  // namespace commontest
