#pragma once
// Pictures in memory: premultiplied RGBA pixels, row 0 at the top, uploaded to the GPU the first
// time a renderer draws them (so logic-only runs can load pictures and read their sizes).
//
// A texture has a pixel size and a natural size in content units. For a plain picture the two
// are equal; for an "-hd" twin the natural size is the plain file's size (or half the twin's
// pixels when the plain file is missing).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Geometry.hpp"
#include "engine/Runtime.hpp"

namespace engine {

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
    // Reads a PNG (or any format SDL_image knows); nothing and no log when it cannot.
    static std::shared_ptr<Texture> loadFile(const std::string& fullPath);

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
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // Changes whenever the pixels or the size do; no two textures share one. The renderer
    // compares it to tell a frame that shows the same pictures from one that does not.
    std::uint64_t version() const { return version_; }

    // New premultiplied pixels (any size): uploaded again on next use; natural size follows.
    void replacePixels(int width, int height, std::vector<std::uint8_t> rgba);
    // A render target's new size (its contents are lost).
    void resizeTarget(int width, int height);

    Filter filter = Filter::Linear;
    bool mipmaps = false;  // for pictures drawn much smaller than their pixels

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

    int pw_ = 0, ph_ = 0;
    double w_ = 0, h_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::string label_;
    bool placeholder_ = false, hd_ = false, target_ = false;
    std::uint64_t version_ = 0;
    Gpu gpu_;
    friend class TextureCache;
};

// Premultiplies straight RGBA pixels in place.
void premultiplyAlpha(std::vector<std::uint8_t>& rgba);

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
    // Drops the pictures nothing else holds.
    void purgeUnused();
    std::size_t size() const { return byKey_.size(); }

    // "dir/a.png" -> "dir/a-hd.png".
    static std::string hdTwinName(const std::string& path);

private:
    struct Choice {
        std::string file;        // full path of the file to read
        std::string plainFile;   // full path of the plain file (for its size)
        bool hd = false;
    };
    std::optional<Choice> choose(const std::string& path);
    std::shared_ptr<Texture> load(const Choice& c);
    void reportMissing(const std::string& path, const std::string& why);

    Runtime& rt_;
    std::unordered_map<std::string, std::shared_ptr<Texture>> byKey_;
    std::unordered_set<std::string> reported_;
};

// TextureCache::of(rt()).get(path)
std::shared_ptr<Texture> loadTexture(const std::string& path);

}  // namespace engine
