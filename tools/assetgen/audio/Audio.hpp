#pragma once
// Sound as the recipes make it: float samples from -1 to 1, interleaved by channel.
#include <string>
#include <vector>

#include "art/Canvas.hpp"

namespace assetgen {

struct Audio {
    int rate = 44100;
    int channels = 1;
    std::vector<float> samples;

    size_t frames() const { return channels ? samples.size() / channels : 0; }
    double seconds() const { return double(frames()) / rate; }
};

// What a sound recipe is given: its name and a random source seeded from it.
struct SoundContext {
    explicit SoundContext(std::string n) : name(std::move(n)), random(hashText(name)) {}
    std::string name;
    Random random;
    int rate = 44100;
};

}  // namespace assetgen
