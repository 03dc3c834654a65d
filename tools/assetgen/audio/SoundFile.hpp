#pragma once
// Writes sounds in the format their path names: .mp3 (MPEG layer III), .wav (16-bit PCM) or
// .ogg (Vorbis), all through libsndfile.
#include <filesystem>

#include "audio/Audio.hpp"

namespace assetgen {

// Throws std::runtime_error naming the file and the reason.
void writeSound(const Audio& audio, const std::filesystem::path& file);

// Reads a sound back (tests, checks); throws std::runtime_error.
Audio readSound(const std::filesystem::path& file);

}  // namespace assetgen
