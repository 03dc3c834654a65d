#pragma once
// Pictures in memory: premultiplied RGBA pixels, row 0 at the top, uploaded to the GPU the first
// time a renderer draws them (so logic-only runs can load pictures and read their sizes).
//
// A texture has a pixel size and a natural size in content units. For a plain picture the two
// are equal; for an "-hd" twin the natural size is the plain file's size (or half the twin's
// pixels when the plain file is missing).
//
// A picture read from a file is decoded on a worker thread; whoever needs its pixels (the
// upload) waits for them. Once uploaded, its pixels are let go: the GL texture holds them, and
// asking for them again reads the file again.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Geometry.hpp"
#include "engine/Runtime.hpp"
#include "engine/TextureFile.hpp"  // premultiplyAlpha

namespace engine {

struct DecodedPicture;

class Texture {
public:
    enum class Filter { Linear, Nearest };

    // From premultiplied RGBA pixels (row 0 at the top); natural size = pixel size.
    static std::shared_ptr<Texture> fromPixels(int width, int height, std::vector<std::uint8_t> rgba,
                                               std::string label = {});
    // From straight (not premultiplied) RGBA pixels.
    static std::shared_ptr<Texture> fromStraightPixels(int width, int height, std::vector<std::uint8_t> rgba,
                                                       std::string label = {});
    // A texture with no pixels in memory, to draw into (RenderContext::pushTarget).
    static std::shared_ptr<Texture> renderTarget(int width, int height, std::string label = {});
    // The magenta and black checker drawn for a missing picture.
    static std::shared_ptr<Texture> placeholder();
    // The picture in a PNG or JPEG file, its size read from the header and its pixels decoded
    // on a worker thread; nothing, with the reason in `why`, when the header cannot be used.
    static std::shared_ptr<Texture> loadFile(const std::string& fullPath, std::string& why);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int pixelWidth() const { return pw_; }
    int pixelHeight() const { return ph_; }
    // Size in content units when shown at its natural size.
    double width() const { return w_; }
    double height() const { return h_; }
    void setNaturalSize(double w, double h) { w_ = w, h_ = h; }

    // The file it was read from, or a label for textures made in code.
    const std::string& label() const { return label_; }
    bool isPlaceholder() const { return placeholder_; }
    bool isHd() const { return hd_; }
    bool isRenderTarget() const { return target_; }
    // The picture file it reads its pixels from; empty for textures made in code.
    const std::string& file() const { return file_; }

    // The pixels of level 0 (empty for a render target): waits for a decode still running, and
    // reads the file again when they were let go after an upload. A file that can no longer be
    // read logs one line, and the texture becomes the placeholder's checker.
    std::span<const std::uint8_t> pixels();
    // Mip levels in memory beside level 0 (1: none); known once the pixels are.
    int levels() const { return levels_; }
    std::span<const std::uint8_t> level(int k);
    // Lets go of pixels that can be read again from the file (after an upload).
    void releasePixels();
    // Pixels in memory, or on their way from a decode.
    bool pixelsInMemory() const { return !pixels_.empty() || pending_; }
    // Changes whenever the pixels or the size do; no two textures share one. The renderer
    // compares it to tell a frame that shows the same pictures from one that does not. Letting go
    // of the pixels after an upload keeps it: the picture is the same.
    std::uint64_t version() const { return version_; }

    // New premultiplied pixels (any size): uploaded again on next use; natural size follows.
    void replacePixels(int width, int height, std::vector<std::uint8_t> rgba);
    // A render target's new size (its contents are lost).
    void resizeTarget(int width, int height);

    Filter filter = Filter::Linear;

    // GPU side, managed by the render context.
    struct Gpu {
        unsigned texture = 0, framebuffer = 0, stencil = 0;
        std::uint64_t context = 0;  // which GL context made them
        bool stale = true;          // pixels changed since upload
    };
    Gpu& gpu() { return gpu_; }

private:
    Texture() = default;
    void forgetGpu();
    void takeNewVersion();
    void ensurePixels();
    struct Decoding;  // a decode running on a worker thread
    void adopt(DecodedPicture decoded);
    void becomePlaceholder();

    int pw_ = 0, ph_ = 0;
    double w_ = 0, h_ = 0;
    std::vector<std::uint8_t> pixels_;  // every level, level 0 first
    int levels_ = 1;
    std::string file_;
    std::unique_ptr<Decoding> pending_;
    std::string label_;
    bool placeholder_ = false, hd_ = false, target_ = false;
    std::uint64_t version_ = 0;
    Gpu gpu_;
    friend class TextureCache;
};

// The pictures of a runtime by path, with the "-hd" choice and placeholders. A service with no
// step; made on first use by of().
class TextureCache : public Service {
public:
    explicit TextureCache(Runtime& runtime) : rt_(runtime) {}
    static TextureCache& of(Runtime& runtime);

    // The picture at `path` (relative to the resource folder unless absolute). Never null: a
    // missing file logs one line (once per path) and gives the placeholder.
    std::shared_ptr<Texture> get(const std::string& path);
    // The natural size in units, or nothing (and the same one line) when the file is missing.
    std::optional<Vec2> naturalSize(const std::string& path);
    // Drops the pictures nothing else holds (their GL textures go with them); how many.
    std::size_t purgeUnused();
    std::size_t size() const { return byKey_.size(); }

    // Every picture held, for measuring.
    std::vector<std::shared_ptr<Texture>> pictures() const;

    // "dir/a.png" -> "dir/a-hd.png".
    static std::string hdTwinName(const std::string& path);

private:
    struct Choice {
        std::string file;        // full path of the file to read
        std::string plainFile;   // full path of the plain file (for its size)
        bool hd = false;
    };
    std::optional<Choice> choose(const std::string& path);
    std::shared_ptr<Texture> load(const Choice& c, std::string& why);
    void reportMissing(const std::string& path, const std::string& why);

    Runtime& rt_;
    std::unordered_map<std::string, std::shared_ptr<Texture>> byKey_;
    std::unordered_set<std::string> reported_;
};

// TextureCache::of(rt()).get(path)
std::shared_ptr<Texture> loadTexture(const std::string& path);

}  // namespace engine
