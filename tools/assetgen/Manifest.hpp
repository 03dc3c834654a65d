#pragma once
// The inputs of the generator: sheet manifests (one file per sheet) and lists of single
// pictures, sounds, fonts and plain files. Both are plain line formats so that every problem can be
// reported with its file and line.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace assetgen {

struct Size {
    int w = 0, h = 0;
    bool operator==(const Size&) const = default;
};

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

// A problem in an input file. what() reads "file:line: reason".
class InputError : public std::runtime_error {
public:
    InputError(std::string file, int line, std::string reason);
    const std::string& file() const { return file_; }
    int line() const { return line_; }
    const std::string& reason() const { return reason_; }

private:
    std::string file_;
    int line_;
    std::string reason_;
};

struct FrameSpec {
    std::string name;
    Size size;                // untrimmed box: the size the frame shows at
    Size packed;              // the region stored in the picture (== size unless trimmed)
    Point offset;             // where the packed region lies inside the untrimmed box
    bool sourceFields = false;  // the descriptor carries sourceX .. sourceHeight
    std::string shares;       // another frame whose packed region this one reuses
    int line = 0;
};

struct SequenceSpec {
    std::string name;
    std::vector<int> frames;  // 1-based frame indices in play order
    int timeMs = 0;
    int loopCount = 0;
    int line = 0;
};

struct SheetManifest {
    std::string file;     // where it was read from (messages)
    std::string text;     // the whole file (hashing)
    std::string module;   // descriptor module, e.g. "Assets/Images/Fx/FX"
    std::string picture;  // e.g. "Assets/Images/Fx/FX.png"
    Size content;
    std::string recipes;  // recipe set that draws its frames
    bool mipmaps = false;  // its prepared picture carries mip levels (frames drawn far smaller)
    std::vector<FrameSpec> frames;  // in index order
    std::vector<SequenceSpec> sequences;
    int contentLine = 0;

    // 1-based index of a frame, 0 when the sheet lacks it.
    int indexOf(const std::string& name) const;
    const FrameSpec* find(const std::string& name) const;
    // The frame whose packed region a frame is stored in (itself unless it shares).
    const FrameSpec& owner(const FrameSpec& f) const;

    std::string descriptorPath() const { return module + ".json"; }
    std::string twinDescriptorPath() const { return module + "-hd.json"; }
    std::string twinPicturePath() const;
};

struct PictureSpec {
    std::string path;     // e.g. "Assets/Images/loading.png"
    Size size;            // base size; the "-hd" twin is twice as large
    std::string recipes;  // recipe set
    std::string key;      // recipe name inside the set (the file stem unless given)
    std::string file;
    int line = 0;
    std::string lineText;
    std::string twinPath() const;
};

struct SoundSpec {
    std::string name;  // the name it is played by (also the recipe name)
    std::string path;  // .mp3, .wav or .ogg
    std::string recipes;
    std::string file;
    int line = 0;
    std::string lineText;
};

// A file copied as it is: a font from its Debian package, or a file of the project's own.
struct CopySpec {
    std::string path;    // in the resource folder
    std::string source;  // the file it is copied from
    std::string file;
    int line = 0;
    std::string lineText;
};

struct AssetSet {
    std::vector<SheetManifest> sheets;
    std::vector<PictureSpec> pictures;
    std::vector<SoundSpec> sounds;
    std::vector<CopySpec> fonts;
    std::vector<CopySpec> files;
};

// True when frame a must come before frame b: the byte order of "a.png" and "b.png".
bool framePrecedes(const std::string& a, const std::string& b);

// "foo/bar.png" -> "foo/bar-hd.png"
std::string hdPath(const std::string& path);

SheetManifest parseSheet(const std::string& text, const std::string& file);
// A list file: "recipes", "picture", "sound", "font" and "file" lines, appended to `into`.
void parseList(const std::string& text, const std::string& file, AssetSet& into);

// Every sheet (assets/sheets/*.sheet) and list (assets/**/*.list) under a folder, in path
// order, checked on their own and against each other (no output written twice).
AssetSet loadAssets(const std::filesystem::path& dir);
// The checks across files, on an already parsed set.
void checkOutputsUnique(const AssetSet& set);

}  // namespace assetgen
