#pragma once
// Runs of the app as a test sees them: a runtime on a screen size, a data folder that can
// outlive one run (to simulate later starts), a resource folder holding short test sounds,
// the virtual audio backend and a fixed seed.
#include <sndfile.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AppContext.hpp"
#include "engine/App.hpp"
#include "engine/Audio.hpp"
#include "engine/Runtime.hpp"
#include "main.hpp"

namespace frametest {

namespace fs = std::filesystem;

// A fresh folder under the system temp dir, removed with its contents at the end.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "frame-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& relative) const { return (fs::path(path_) / relative).string(); }

private:
    std::string path_;
};

// A mono tone of `ms` milliseconds (the decoder reads the content, whatever the extension).
inline void writeTone(const std::string& path, double ms) {
    fs::create_directories(fs::path(path).parent_path());
    SF_INFO info{};
    info.samplerate = 8000;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f) return;
    std::vector<short> samples(static_cast<std::size_t>(ms * 8), 0);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<short>((i % 40) < 20 ? 3000 : -3000);
    sf_write_short(f, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(f);
}

// The sounds the frame names, as short tones: effects of 1000 ms, the music tracks of 20 s.
class TestResources {
public:
    TestResources() {
        for (const auto& [name, file] : interfaceEffects()) writeTone(folder.file(file), kEffectMs);
        for (const char* extra : {"Assets/Sounds/yay.mp3", "Assets/Sounds/star-game.mp3", "Assets/Sounds/a.mp3",
                                  "Assets/Sounds/b.mp3", "Assets/Sounds/loop.mp3"})
            writeTone(folder.file(extra), kEffectMs);
        for (const char* track : {"Assets/Sounds/bg1.mp3", "Assets/Sounds/bg2.mp3"}) writeTone(folder.file(track), 20000);
    }
    static constexpr double kEffectMs = 1000;
    TempFolder folder;
};

struct RunOptions {
    int width = 540, height = 960;
    std::string environment = "device";
};

// One start of the app. Ends by dropping the context before its runtime goes.
class AppRun {
public:
    AppRun(const std::string& dataFolder, const std::string& resourceFolder, RunOptions o = {})
        : rt(config(dataFolder, resourceFolder, o)) {
        engine::installAudio(rt, engine::AudioBackend::Virtual);
    }
    ~AppRun() { clearCtx(); }

    void start() { startApp(rt); }
    engine::Audio& audio() { return *engine::audio(rt); }

    engine::Runtime rt;

private:
    static engine::RuntimeConfig config(const std::string& data, const std::string& resource, const RunOptions& o) {
        engine::RuntimeConfig c;
        c.pixelWidth = o.width;
        c.pixelHeight = o.height;
        c.seed = 7;
        c.environment = o.environment;
        c.folders.data = data;
        // As the app shell has it: the temporary folder lives in the data folder, so a later
        // start on the same data finds what an earlier one made there.
        if (!data.empty()) c.folders.temp = (fs::path(data) / engine::kTempFolderName).string();
        c.folders.resource = resource;
        return c;
    }
};

// Lines of the audio log that contain every fragment.
inline std::vector<std::string> logLinesWith(const std::vector<std::string>& log, std::vector<std::string> fragments) {
    std::vector<std::string> out;
    for (const auto& line : log) {
        bool all = true;
        for (const auto& f : fragments) all = all && line.find(f) != std::string::npos;
        if (all) out.push_back(line);
    }
    return out;
}

}  // namespace frametest
