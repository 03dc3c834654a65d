/*
 * Reads the line-based sheet and list files of an assets folder into one AssetSet and stops at the
 * first problem with an InputError. The folder scan feeds each file's text through a splitter that
 * yields numbered, non-blank lines of words, and a per-line reader turns those words into checked
 * sizes, offsets and indexes. Checks run in three stages: within a line while it is parsed, within
 * a sheet once its last line is read, and across files when the whole set is there. Later stages
 * lean on earlier ones, for example on a parsed sheet having at least one frame.
 */
#include "Manifest.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

namespace assetgen {

// The base class is built first, so it still reads file and reason intact; only afterwards are
// both moved into the members.
InputError::InputError(std::string file, int line, std::string reason)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + reason),
      file_(std::move(file)), line_(line), reason_(std::move(reason)) {}

// The suffix matters because '-' sorts before '.': "a-b.png" comes before "a.png", although the
// bare "a" comes before "a-b". Equal names give false both ways round.
bool framePrecedes(const std::string& a, const std::string& b) {
    // std::string compares as unsigned bytes (char_traits<char>::compare uses memcmp rules).
    return (a + ".png") < (b + ".png");
}

// Puts "-hd" before the extension, or at the end when there is none.
std::string hdPath(const std::string& path) {
    auto dot = path.rfind('.');
    auto slash = path.rfind('/');
    // A dot before the last slash belongs to a folder, not an extension: "Assets/v1.2/logo" has
    // its last dot at 9 and its last slash at 11, so it becomes "Assets/v1.2/logo-hd" and the
    // folder name stays whole.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + "-hd";
    return path.substr(0, dot) + "-hd" + path.substr(dot);
}

std::string SheetManifest::twinPicturePath() const { return hdPath(picture); }
std::string PictureSpec::twinPath() const { return hdPath(path); }

// Indexes start at 1, as in sequence lines, which leaves 0 free to mean "not found"; the third
// frame in the vector returns 3.
int SheetManifest::indexOf(const std::string& name) const {
    for (size_t i = 0; i < frames.size(); ++i)
        if (frames[i].name == name) return static_cast<int>(i) + 1;
    return 0;
}

// The pointer goes into the frames vector, so it is good only until that vector changes.
const FrameSpec* SheetManifest::find(const std::string& name) const {
    int i = indexOf(name);
    return i ? &frames[i - 1] : nullptr;
}

// One step is enough because checkFrames refuses a frame that shares from another sharing frame.
// On a sheet that has not been through that check, an unknown name falls back to the frame itself.
const FrameSpec& SheetManifest::owner(const FrameSpec& f) const {
    if (f.shares.empty()) return f;
    const FrameSpec* o = find(f.shares);
    return o ? *o : f;
}

namespace {

// One line split into words, '#' starting a comment.
struct Line {
    int number = 0;
    // The raw line with its '#' comment kept and only a trailing '\r' removed; the list parser
    // stores it as lineText.
    std::string text;
    std::vector<std::string> words;
};

// Lines that are blank or hold only a comment are dropped but still counted, so numbers match the
// file. Each returned line has at least one word, which is why callers may read words[0] without a
// test.
std::vector<Line> splitLines(const std::string& text) {
    std::vector<Line> lines;
    std::istringstream in(text);
    std::string raw;
    int n = 0;
    while (std::getline(in, raw)) {
        ++n;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        // '#' cuts the line wherever it stands, even inside a word, so no name or path can contain
        // one. Without a '#', find gives npos and substr keeps the whole line.
        std::string body = raw.substr(0, raw.find('#'));
        std::istringstream words(body);
        Line line{n, raw, {}};
        for (std::string w; words >> w;) line.words.push_back(w);
        if (!line.words.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

// Gives one line's words as checked values and reports trouble with that line's number. It keeps
// references only, so the file name and the Line must outlive it.
class LineReader {
public:
    LineReader(const std::string& file, const Line& line) : file_(file), line_(line) {}

    [[noreturn]] void fail(const std::string& reason) const { throw InputError(file_, line_.number, reason); }

    size_t count() const { return line_.words.size(); }
    const std::string& word(size_t i) const {
        // Turns a missing word into an input error, so the parsers can step to an option's value
        // without testing the count first.
        if (i >= line_.words.size()) fail("'" + line_.words[0] + "' needs more words");
        return line_.words[i];
    }

    // The whole word must be a number: for "12a" from_chars stops at the 'a' and the end test
    // fails. Empty text, a leading '+' and a value too big for int are refused as well, while a
    // minus sign passes and is left to the caller to judge.
    int integer(const std::string& s, const char* what) const {
        int v = 0;
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (ec != std::errc() || p != s.data() + s.size()) fail(std::string("bad ") + what + " '" + s + "'");
        return v;
    }

    // "WxH", both above zero.
    Size size(const std::string& s) const {
        // Splits at the first 'x', so in "64x32x2" the height text is "32x2", which integer()
        // refuses.
        auto x = s.find('x');
        if (x == std::string::npos) fail("bad size '" + s + "' (expected WxH)");
        Size r{integer(s.substr(0, x), "width"), integer(s.substr(x + 1), "height")};
        if (r.w <= 0 || r.h <= 0) fail("size '" + s + "' must be above zero");
        return r;
    }

    // "X,Y", both zero or more.
    Point point(const std::string& s) const {
        auto c = s.find(',');
        if (c == std::string::npos) fail("bad offset '" + s + "' (expected X,Y)");
        Point r{integer(s.substr(0, c), "x"), integer(s.substr(c + 1), "y")};
        if (r.x < 0 || r.y < 0) fail("offset '" + s + "' must not be negative");
        return r;
    }

    // "1-7" or "1,2,3,2" or a mix: "1-3,2".
    std::vector<int> indexList(const std::string& s) const {
        std::vector<int> out;
        std::istringstream parts(s);
        for (std::string part; std::getline(parts, part, ',');) {
            auto dash = part.find('-');
            if (dash == std::string::npos) {
                out.push_back(integer(part, "frame index"));
                continue;
            }
            int a = integer(part.substr(0, dash), "frame index");
            int b = integer(part.substr(dash + 1), "frame index");
            // Both ends are included and the direction follows their order: "1-3" gives 1, 2, 3,
            // "3-1" gives 3, 2, 1 and "2-2" gives 2 once. Whether the frames exist is checked
            // later by checkFrames, since a sequence line may come before the frames it names.
            for (int i = a; a <= b ? i <= b : i >= b; i += a <= b ? 1 : -1) out.push_back(i);
        }
        if (out.empty()) fail("sequence has no frames");
        return out;
    }

    // The count includes the keyword itself, so "content WxH" is 2.
    void expectCount(size_t n, const char* form) const {
        if (count() != n) fail(std::string("expected '") + form + "'");
    }

private:
    const std::string& file_;
    const Line& line_;
};

// Reads "frame NAME WxH" and then the options in a loop where an option with a value moves the
// index on past it. For the fit test at the end, take a 10x10 box with a 9x9 packed region: at 2,2
// it reaches 2 + 9 = 11, which is the allowed 10 + 1, while at 3,3 it reaches 12 and fails.
FrameSpec parseFrame(const LineReader& r, int lineNo) {
    FrameSpec f;
    f.line = lineNo;
    f.name = r.word(1);
    f.size = r.size(r.word(2));
    // An untrimmed frame is stored at its full size with offset 0,0, so this default holds unless
    // 'packed' replaces it.
    f.packed = f.size;
    bool packed = false, at = false;
    for (size_t i = 3; i < r.count(); ++i) {
        const std::string& w = r.word(i);
        if (w == "packed") {
            f.packed = r.size(r.word(++i));
            // A trimmed frame gets the source fields without asking; the word 'source' asks for
            // them on an untrimmed one.
            f.sourceFields = packed = true;
        } else if (w == "at") {
            if (!packed) r.fail("'at' must follow 'packed WxH'");
            f.offset = r.point(r.word(++i));
            at = true;
        } else if (w == "source") {
            f.sourceFields = true;
        } else if (w == "shares") {
            f.shares = r.word(++i);
        } else {
            r.fail("unknown word '" + w + "' in frame line (expected packed, at, source or shares)");
        }
    }
    // The sharing frame keeps packed equal to its own size, so code that needs the stored region
    // must go through owner(). The word 'source' may still be combined with 'shares'.
    if (!f.shares.empty() && (packed || at)) r.fail("a frame that shares a region takes its packing from it");
    // A packer may store a region one unit larger than the untrimmed box, never more.
    if (f.offset.x + f.packed.w > f.size.w + 1 || f.offset.y + f.packed.h > f.size.h + 1)
        r.fail("packed region " + std::to_string(f.packed.w) + "x" + std::to_string(f.packed.h) + " at " +
               std::to_string(f.offset.x) + "," + std::to_string(f.offset.y) +
               " does not fit the untrimmed box " + std::to_string(f.size.w) + "x" + std::to_string(f.size.h));
    return f;
}

SequenceSpec parseSequence(const LineReader& r, int lineNo) {
    // sequence NAME FRAMES time MS loop N
    r.expectCount(7, "sequence NAME FRAMES time MS loop N");
    // Words 3 and 5 are fixed keywords between the values, so values in the wrong order are caught
    // here.
    if (r.word(3) != "time" || r.word(5) != "loop") r.fail("expected 'sequence NAME FRAMES time MS loop N'");
    SequenceSpec s;
    s.line = lineNo;
    s.name = r.word(1);
    s.frames = r.indexList(r.word(2));
    s.timeMs = r.integer(r.word(4), "time");
    s.loopCount = r.integer(r.word(6), "loop count");
    if (s.timeMs <= 0) r.fail("sequence time must be above zero");
    // Zero is accepted here, unlike for the time.
    if (s.loopCount < 0) r.fail("loop count must not be negative");
    return s;
}

std::string sizeText(Size s) { return std::to_string(s.w) + "x" + std::to_string(s.h); }

// The first pass checks each frame against those before it; sharing and sequences wait for later
// passes because they may name frames further down.
void checkFrames(const SheetManifest& m) {
    std::map<std::string, int> seen;
    const FrameSpec* previous = nullptr;
    for (const auto& f : m.frames) {
        // Tested before the order, because a repeated name also fails framePrecedes and would then
        // be reported as out of order instead of as a duplicate.
        if (auto it = seen.find(f.name); it != seen.end())
            throw InputError(m.file, f.line, "duplicate frame name '" + f.name + "' (first at line " +
                                                 std::to_string(it->second) + ")");
        seen[f.name] = f.line;
        if (previous && !framePrecedes(previous->name, f.name))
            throw InputError(m.file, f.line, "frame '" + f.name + "' is out of order: '" + f.name +
                                                 ".png' sorts before '" + previous->name + ".png' (line " +
                                                 std::to_string(previous->line) + ")");
        previous = &f;
        // The packed size needs its own test since it may exceed the box by one: with content
        // 64x64, a 64x64 frame packed as 65x64 passes parseFrame but is refused here.
        for (Size s : {f.size, f.packed})
            if (s.w > m.content.w || s.h > m.content.h)
                throw InputError(m.file, f.line, "frame '" + f.name + "' is " + sizeText(s) +
                                                     ", larger than the sheet's content size " + sizeText(m.content));
    }
    for (const auto& f : m.frames) {
        if (f.shares.empty()) continue;
        const FrameSpec* o = m.find(f.shares);
        if (!o) throw InputError(m.file, f.line, "frame '" + f.name + "' shares unknown frame '" + f.shares + "'");
        // Keeps sharing one level deep, which owner() relies on. It also catches a frame that
        // names itself, as its own shares field is set.
        if (!o->shares.empty())
            throw InputError(m.file, f.line, "frame '" + f.shares + "' shares a region itself; share its owner");
        // Only the untrimmed boxes are compared; packing and offset come from the owner.
        if (o->size != f.size)
            throw InputError(m.file, f.line, "frame '" + f.name + "' is " + sizeText(f.size) + " but shares '" +
                                                 o->name + "' of " + sizeText(o->size));
    }
    for (const auto& s : m.sequences)
        for (int i : s.frames)
            if (i < 1 || i > static_cast<int>(m.frames.size()))
                throw InputError(m.file, s.line, "sequence '" + s.name + "' names frame " + std::to_string(i) +
                                                     " of " + std::to_string(m.frames.size()));
}

std::string lastSegment(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Drops the folders first so that a dot in a folder name is not taken for the extension.
// "Assets/Images/loading.png" gives "loading", and a name without a dot stays as it is.
std::string stem(const std::string& path) {
    std::string s = lastSegment(path);
    return s.substr(0, s.rfind('.'));
}

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) throw InputError(p.string(), 0, "cannot read the file");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The comparison is case-sensitive, so a picture path ending in ".PNG" is refused.
bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Paths in the resource folder stay inside it.
void checkRelativePath(const LineReader& r, const std::string& path) {
    // ".." is looked for in the plain text, not per folder, so a name such as "a..b.png" is
    // refused too.
    if (path.empty() || path[0] == '/' || path.find("..") != std::string::npos || path.find('\\') != std::string::npos)
        r.fail("path '" + path + "' must be relative and stay inside the resource folder");
}

// A descriptor module is also a C++ header whose folders are namespaces and whose last part is a
// function ("Assets/Interface/ui" -> Assets::Interface::ui()), '-' standing for '_'.
void checkModuleNames(const LineReader& r, const std::string& module) {
    std::size_t start = 0;
    // The test is "<=" so that an empty last part is still looked at: for "a/" the second round
    // starts at 2, equal to the size, finds an empty part and fails. After a good last part start
    // is size + 1, which ends the loop.
    while (start <= module.size()) {
        const std::size_t slash = std::min(module.find('/', start), module.size());
        const std::string part = module.substr(start, slash - start);
        const bool startsWell = !part.empty() && !std::isdigit(static_cast<unsigned char>(part[0]));
        // The casts to unsigned char are needed because the ctype functions are undefined for
        // negative values, which a plain char outside ASCII may have.
        const bool allWell = std::all_of(part.begin(), part.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
        });
        if (!startsWell || !allWell)
            r.fail("module part '" + part + "' is no C++ name (letters, digits, '_' and '-', not starting with a digit)");
        start = slash + 1;
    }
}

}  // namespace

// Lines may come in almost any order, except that 'content' must precede the frames. What depends
// on the whole sheet, such as required lines and the recipe default, is settled after the loop.
SheetManifest parseSheet(const std::string& text, const std::string& file) {
    SheetManifest m;
    m.file = file;
    m.text = text;
    // Errors about an absent line point at the last line that held words, or at 1 when the file
    // has none.
    int lastLine = 1;
    for (const Line& line : splitLines(text)) {
        LineReader r(file, line);
        lastLine = line.number;
        const std::string& kind = line.words[0];
        // An empty string can stand for "not given yet" because a word is never empty. The content
        // size uses a zero width in the same way, which works since size() refuses zero.
        auto once = [&](const std::string& current) {
            if (!current.empty()) r.fail("'" + kind + "' given twice");
        };
        if (kind == "module") {
            r.expectCount(2, "module PATH");
            once(m.module);
            checkRelativePath(r, r.word(1));
            if (endsWith(r.word(1), ".json")) r.fail("a module path has no extension");
            checkModuleNames(r, r.word(1));
            m.module = r.word(1);
        } else if (kind == "picture") {
            r.expectCount(2, "picture PATH.png");
            once(m.picture);
            checkRelativePath(r, r.word(1));
            if (!endsWith(r.word(1), ".png")) r.fail("a sheet picture is a .png file");
            m.picture = r.word(1);
        } else if (kind == "content") {
            r.expectCount(2, "content WxH");
            if (m.content.w) r.fail("'content' given twice");
            m.content = r.size(r.word(1));
            m.contentLine = line.number;
        } else if (kind == "recipes") {
            r.expectCount(2, "recipes SET");
            once(m.recipes);
            m.recipes = r.word(1);
        } else if (kind == "frame") {
            if (!m.content.w) r.fail("'content' must come before the frames");
            m.frames.push_back(parseFrame(r, line.number));
        } else if (kind == "sequence") {
            m.sequences.push_back(parseSequence(r, line.number));
        } else if (kind == "mipmaps") {
            r.expectCount(1, "mipmaps");
            if (m.mipmaps) r.fail("'mipmaps' given twice");
            m.mipmaps = true;
        } else {
            r.fail("unknown word '" + kind + "' (expected module, picture, content, recipes, mipmaps, frame or sequence)");
        }
    }
    if (m.module.empty()) throw InputError(file, lastLine, "the sheet has no 'module' line");
    if (m.picture.empty()) throw InputError(file, lastLine, "the sheet has no 'picture' line");
    if (!m.content.w) throw InputError(file, lastLine, "the sheet has no 'content' line");
    if (m.frames.empty()) throw InputError(file, lastLine, "the sheet has no frames");
    // "Assets/Images/Fx/FX" gives the set "FX". Waiting until the loop is over lets a 'recipes'
    // line stand anywhere in the sheet.
    if (m.recipes.empty()) m.recipes = lastSegment(m.module);
    checkFrames(m);
    return m;
}

// Appends entries as it goes, so when a line fails, those read before it remain in the set.
void parseList(const std::string& text, const std::string& file, AssetSet& into) {
    // The current recipe set starts as the list's file name without extension. A 'recipes' line
    // changes it for the lines below only and, unlike in a sheet, may appear several times.
    std::string recipes = stem(file);
    for (const Line& line : splitLines(text)) {
        LineReader r(file, line);
        const std::string& kind = line.words[0];
        if (kind == "recipes") {
            r.expectCount(2, "recipes SET");
            recipes = r.word(1);
        } else if (kind == "picture") {
            // picture PATH WxH [as KEY]
            if (r.count() != 3 && !(r.count() == 5 && r.word(3) == "as")) r.fail("expected 'picture PATH WxH [as KEY]'");
            PictureSpec p;
            p.path = r.word(1);
            checkRelativePath(r, p.path);
            if (!endsWith(p.path, ".png") && !endsWith(p.path, ".jpg")) r.fail("a picture is a .png or .jpg file");
            p.size = r.size(r.word(2));
            p.key = r.count() == 5 ? r.word(4) : stem(p.path);
            p.recipes = recipes;
            p.file = file;
            p.line = line.number;
            p.lineText = line.text;
            into.pictures.push_back(p);
        } else if (kind == "sound") {
            r.expectCount(3, "sound NAME PATH");
            SoundSpec s;
            s.name = r.word(1);
            s.path = r.word(2);
            checkRelativePath(r, s.path);
            if (!endsWith(s.path, ".mp3") && !endsWith(s.path, ".wav") && !endsWith(s.path, ".ogg"))
                r.fail("unknown sound format of '" + s.path + "' (use .mp3, .wav or .ogg)");
            s.recipes = recipes;
            s.file = file;
            s.line = line.number;
            s.lineText = line.text;
            // The search covers sounds from lists read earlier into the same set as well, because
            // two lists can name one recipe set. The same name in different recipe sets is
            // allowed.
            for (const auto& other : into.sounds)
                if (other.recipes == s.recipes && other.name == s.name)
                    r.fail("sound '" + s.name + "' is given twice in the recipe set '" + recipes + "' (first at " +
                           other.file + ":" + std::to_string(other.line) + ")");
            into.sounds.push_back(s);
        } else if (kind == "font") {
            // font PATH from SOURCE
            r.expectCount(4, "font PATH from SOURCE");
            if (r.word(2) != "from") r.fail("expected 'font PATH from SOURCE'");
            CopySpec f{r.word(1), r.word(3), file, line.number, line.text};
            checkRelativePath(r, f.path);
            // The source path is used as written, not joined to the list's folder as for 'file'
            // lines. Looking for it now ties a missing source to its line in the list.
            if (!std::filesystem::is_regular_file(f.source))
                r.fail("font source '" + f.source + "' is missing (is its Debian package installed?)");
            into.fonts.push_back(f);
        } else if (kind == "file") {
            // file PATH from SOURCE, the source beside the list file
            r.expectCount(4, "file PATH from SOURCE");
            if (r.word(2) != "from") r.fail("expected 'file PATH from SOURCE'");
            // Joined to the list's folder: "art/x.list" with source "y.txt" gives "art/y.txt". An
            // absolute source would replace that folder in the join, and the path check below
            // refuses one before the disk is looked at.
            CopySpec f{r.word(1), (std::filesystem::path(file).parent_path() / r.word(3)).string(), file, line.number,
                       line.text};
            checkRelativePath(r, f.path);
            checkRelativePath(r, r.word(3));  // the source stays beside the list, too
            if (!std::filesystem::is_regular_file(f.source)) r.fail("file source '" + f.source + "' is missing");
            into.files.push_back(f);
        } else {
            r.fail("unknown word '" + kind + "' (expected recipes, picture, sound, font or file)");
        }
    }
}

// Twins and descriptors are claimed along with the files named in the manifests. A picture "a.png"
// also claims "a-hd.png", so a separate picture of that name is an error.
void checkOutputsUnique(const AssetSet& set) {
    std::map<std::string, std::string> writer;  // output -> "file:line"
    auto claim = [&](const std::string& out, const std::string& file, int line) {
        std::string here = file + ":" + std::to_string(line);
        // emplace leaves an existing entry untouched, so the message names the first writer while
        // the error points at the second.
        auto [it, fresh] = writer.emplace(out, here);
        if (!fresh) throw InputError(file, line, "'" + out + "' is also written by " + it->second);
    };
    for (const auto& s : set.sheets) {
        // Needs at least one frame, which parseSheet guarantees; a set built by hand must keep to
        // that. Clashes of a sheet are reported at its first frame line.
        int line = s.frames.front().line;
        claim(s.picture, s.file, line);
        claim(s.twinPicturePath(), s.file, line);
        claim(s.descriptorPath(), s.file, line);
        claim(s.twinDescriptorPath(), s.file, line);
    }
    for (const auto& p : set.pictures) {
        claim(p.path, p.file, p.line);
        claim(p.twinPath(), p.file, p.line);
    }
    for (const auto& s : set.sounds) claim(s.path, s.file, s.line);
    for (const auto& f : set.fonts) claim(f.path, f.file, f.line);
    for (const auto& f : set.files) claim(f.path, f.file, f.line);
}

AssetSet loadAssets(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    if (!fs::is_directory(dir)) throw InputError(dir.string(), 0, "the assets folder is missing");
    std::vector<fs::path> sheets, lists;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        // Skips folders, even one whose name ends in ".sheet" or ".list".
        if (!e.is_regular_file()) continue;
        if (e.path().extension() == ".sheet") sheets.push_back(e.path());
        if (e.path().extension() == ".list") lists.push_back(e.path());
    }
    // Directory iteration has no set order. Sorting makes the order of the set, and which of two
    // clashing entries counts as the first, the same on each run.
    std::sort(sheets.begin(), sheets.end());
    std::sort(lists.begin(), lists.end());
    AssetSet set;
    for (const auto& p : sheets) set.sheets.push_back(parseSheet(readFile(p), p.string()));
    for (const auto& p : lists) parseList(readFile(p), p.string(), set);
    // Has to wait until all sheets and lists are in, since a clash may lie between any two of
    // them.
    checkOutputsUnique(set);
    return set;
}

}  // namespace assetgen
