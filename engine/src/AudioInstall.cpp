/*
 * Creates the audio service and hands it to the runtime; if one is installed already, returns that
 * and ignores `which`.
 */
#include "engine/Audio.hpp"

namespace engine {

Audio& installAudio(Runtime& runtime, AudioBackend which) {
    if (Audio* installed = audio(runtime)) return *installed;
    auto service = std::make_unique<Audio>(runtime.clock(), runtime.system().folders.resource, which);
    return runtime.addService(FramePhase::Audio, std::move(service));
}

}  // namespace engine
