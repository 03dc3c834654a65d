#pragma once
// The run's sound service on the virtual audio backend, for kit tests that check what sounded
// and when: the six interface effects (tones of 1000 ms in a folder of their own) registered as
// at start-up, and the audio log read back as effect names with their times.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AppContext.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "engine/Audio.hpp"
#include "engine/Runtime.hpp"
#include "frame/frame_fixture.hpp"
#include "main.hpp"

namespace kittest {

struct Played {
    std::string name;  // the effect's name, or the file when no effect uses it
    long long t = 0;   // ms, as the log stamps it
    bool operator==(const Played&) const = default;
};

class KitSound {
public:
    explicit KitSound(engine::Runtime& rt) {
        for (const auto& [name, file] : interfaceEffects()) frametest::writeTone(sounds_.file(file), 1000);
        audio_ = &rt.addService(engine::FramePhase::Audio,
                                std::make_unique<engine::Audio>(rt.clock(), sounds_.path(), engine::AudioBackend::Virtual));
        service_ = std::make_shared<Classes::Sound::SoundControl>(rt);
        ctx().sound_controls = service_;
        service_->construct();
        service_->prepare_effect(interfaceEffects());
        audio_->log.clear();
    }

    // Every effect played so far, in order.
    std::vector<Played> played() const {
        std::map<std::string, std::string> nameOf;
        for (const auto& [name, file] : interfaceEffects()) nameOf[file] = name;
        std::vector<Played> out;
        for (const std::string& line : audio_->log) {
            const auto play = line.find(" play ch=");
            const auto file = line.find("file=");
            if (play == std::string::npos || file == std::string::npos || line.rfind("t=", 0) != 0) continue;
            const std::string path = line.substr(file + 5, line.find(' ', file) - file - 5);
            out.push_back({nameOf.count(path) ? nameOf[path] : path, std::stoll(line.substr(2))});
        }
        return out;
    }
    // The times at which `name` was played.
    std::vector<long long> timesOf(const std::string& name) const {
        std::vector<long long> out;
        for (const Played& p : played())
            if (p.name == name) out.push_back(p.t);
        return out;
    }

    engine::Audio& audio() { return *audio_; }
    // Writes a tone of `ms` at `file` of the sounds' folder, for effects of a test's own.
    void addTone(const std::string& file, double ms = 1000) { frametest::writeTone(sounds_.file(file), ms); }

private:
    frametest::TempFolder sounds_;
    engine::Audio* audio_ = nullptr;
    std::shared_ptr<Classes::Sound::SoundControl> service_;
};

}  // namespace kittest
