// assetgen: draws every picture, packs every sheet, writes every descriptor, synthesises
// every sound and copies the fonts, from the manifests of an assets folder into the
// resource folder.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ContactSheet.hpp"
#include "Generator.hpp"

namespace {

// Goes to stderr after the reason in usageError, and to stdout when --help asks for it.
const char* kUsage =
    "usage: assetgen --assets DIR --out DIR [--jobs N] [--force] [--contact-sheets DIR]\n"
    "       assetgen --assets DIR --check        (read and check the manifests only)\n"
    "       assetgen --assets DIR --list-plain   (names no recipe draws yet)\n";

// If both check and listPlain are set, main tests check first, so nothing is listed.
struct Command {
    assetgen::Options options;
    std::string contactSheets;
    bool check = false;
    bool listPlain = false;
};

// Because it never returns, callers need no code after it. Status 2 marks a bad command line,
// while main returns 1 for a run that failed.
[[noreturn]] void usageError(const std::string& why) {
    std::fprintf(stderr, "assetgen: %s\n%s", why.c_str(), kUsage);
    std::exit(2);
}

Command parse(int argc, char** argv) {
    Command c;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Captures i by reference, so taking a value also moves the loop on. For "--jobs 4
        // --force", i is 1 at the option, 2 after value(), and the loop's own step brings it to 3.
        // The next word is taken as it stands, even if it begins with dashes.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) usageError("option " + a + " needs a value");
            return argv[++i];
        };
        if (a == "--assets")
            c.options.assets = value();
        else if (a == "--out")
            c.options.out = value();
        else if (a == "--jobs") {
            std::string v = value();
            char* end = nullptr;
            long n = std::strtol(v.c_str(), &end, 10);
            // strtol leaves end at the first character it could not use, so "4x" stops at the x
            // and is refused. Zero is accepted and passed on.
            if (*end || n < 0) usageError("--jobs wants a whole number, not '" + v + "'");
            c.options.jobs = static_cast<int>(n);
        } else if (a == "--force")
            c.options.force = true;
        else if (a == "--contact-sheets")
            c.contactSheets = value();
        else if (a == "--check")
            c.check = true;
        else if (a == "--list-plain")
            c.listPlain = true;
        else if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        } else
            usageError("unknown option '" + a + "'");
    }
    if (c.options.assets.empty()) usageError("--assets is required");
    // These two modes return from main before generate, the step that takes the output folder.
    if (!c.check && !c.listPlain && c.options.out.empty()) usageError("--out is required");
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    Command cmd = parse(argc, argv);
    try {
        assetgen::AssetSet set = assetgen::loadAssets(cmd.options.assets);
        // Loading the manifests is the whole check: an exception from loadAssets lands in the
        // catch below and gives status 1.
        if (cmd.check) return 0;
        if (cmd.listPlain) {
            for (const auto& p : assetgen::listPlain(set)) std::printf("%s\n", p.c_str());
            return 0;
        }
        assetgen::Report r = assetgen::generate(set, cmd.options);
        for (const auto& e : r.errors) std::fprintf(stderr, "assetgen: error: %s\n", e.c_str());
        if (!r.plain.empty()) {
            std::printf("assetgen: %zu made without a recipe (drawn plain):\n", r.plain.size());
            for (const auto& p : r.plain) std::printf("  %s\n", p.c_str());
        }
        std::printf("assetgen: %d made, %d unchanged, %.2f s\n", r.made, r.unchanged, r.seconds);
        // Tested only after the summary, so a run with errors still reports its counts. It then
        // ends without writing contact sheets.
        if (!r.errors.empty()) return 1;
        if (!cmd.contactSheets.empty()) assetgen::writeContactSheets(set, cmd.options.out, cmd.contactSheets);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
}
