// assetgen-modules: writes the descriptor module of every sheet of an assets folder into an
// include folder. Apart from the generator's drawing code, so that the app's build waits only
// for this small program, not for everything that draws.
#include <cstdio>
#include <string>

#include "DescriptorModules.hpp"

int main(int argc, char** argv) {
    std::string assets, out;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--assets")
            assets = argv[i + 1];
        else if (option == "--out")
            out = argv[i + 1];
    }
    if (assets.empty() || out.empty() || argc != 5) {
        std::fprintf(stderr, "usage: assetgen-modules --assets DIR --out DIR\n");
        return 2;
    }
    try {
        const auto modules = assetgen::descriptorModules(assetgen::loadAssets(assets), assets);
        const auto count = assetgen::writeDescriptorModules(modules, out);
        std::printf("assetgen-modules: %d written, %d unchanged, %d removed\n", count.written, count.unchanged, count.removed);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen-modules: %s\n", e.what());
        return 1;
    }
}
