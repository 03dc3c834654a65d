/*
 * Holds pictures and render targets, from file or memory to GL texture, and caches pictures by
 * path. A file's header is read at once for its size while a background thread decodes the pixels;
 * the first call that needs them waits and takes them over. GL names belong to a numbered context
 * and are deleted only while that context is active. Pixels that can be read from their file again
 * are dropped after upload. A picture that fails to load or decode turns into a checkerboard, so
 * callers still get a texture to draw.
 */
#include "engine/Texture.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <future>
#include <system_error>

#include "GpuTextures.hpp"
#include "PictureDecode.hpp"
#include "SurfacePixels.hpp"
#include "engine/Log.hpp"
#include "engine/TextureFile.hpp"

namespace engine {

// --- GL names per context --------------------------------------------------------------------

namespace gpu {
namespace {
// Which context is active, and which textures are tracked. Context 0 means none; ids start at 1
// and are not reused, so names made in an earlier context cannot pass for current ones. The set
// does not own its textures: release() takes each one out, also from the destructor, so no pointer
// outlives its texture.
struct Registry {
    std::uint64_t active = 0;
    std::uint64_t nextId = 1;
    std::uint64_t deletions = 0;
    std::unordered_set<Texture*> textures;
};
// Never destroyed: textures held in statics may be released after main returns.
Registry& registry() {
    static Registry* r = new Registry;
    return *r;
}
}  // namespace

std::uint64_t activeContext() { return registry().active; }

std::uint64_t openContext() {
    registry().active = registry().nextId++;
    return registry().active;
}

void closeContext() {
    auto& r = registry();
    // A copy, because release() erases from r.textures and would invalidate the loop's iterator.
    // active is cleared last, since release() deletes GL names only while their context is still
    // the active one.
    auto textures = r.textures;
    for (Texture* t : textures) release(*t);
    r.textures.clear();
    r.active = 0;
}

std::uint64_t deletions() { return registry().deletions; }

void track(Texture& t) { registry().textures.insert(&t); }
void untrack(Texture& t) { registry().textures.erase(&t); }

// Forgets a texture's GL names, deleting them first if their context is active. After a context
// has gone, the same numbers may name other objects in the next one, so they are only dropped.
void release(Texture& t) {
    auto& g = t.gpu();
    if (g.context != 0 && g.context == activeContext()) {
        if (g.framebuffer) glDeleteFramebuffers(1, &g.framebuffer);
        if (g.stencil) glDeleteRenderbuffers(1, &g.stencil);
        if (g.texture) glDeleteTextures(1, &g.texture), ++registry().deletions;
    }
    g = Texture::Gpu{};
    untrack(t);
}

// Fills whatever texture is bound to GL_TEXTURE_2D, so the caller must bind the right one first.
void uploadPixels(Texture& t) {
    const bool hasPixels = !t.pixels().empty();  // first: a failed read changes the size
    // With no pixels, as for a render target, one level is allocated with undefined contents.
    const int levels = hasPixels ? t.levels() : 1;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    for (int k = 0; k < levels; ++k) {
        const PixelSize s = mipLevelSize(t.pixelWidth(), t.pixelHeight(), k);
        glTexImage2D(GL_TEXTURE_2D, k, GL_RGBA8, s.width, s.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     hasPixels ? t.level(k).data() : nullptr);
    }
    // Read after pixels(), because a failed decode also switches the filter to Nearest.
    const bool nearest = t.filter == Texture::Filter::Nearest;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, nearest ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : (nearest ? GL_NEAREST : GL_LINEAR));
    // GL otherwise expects a chain down to 1x1, and a mipmapped texture with fewer levels would
    // count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    t.releasePixels();
}

}  // namespace gpu

// Copies a surface into tightly packed RGBA rows. The surface's pitch may include padding, so rows
// are copied one by one. Gives an empty vector if conversion fails; the surface passed in stays
// the caller's to free.
std::vector<std::uint8_t> rgbaRows(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return {};
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    std::vector<std::uint8_t> px(rowBytes * rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&px[y * rowBytes], static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, rowBytes);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return px;
}

// --- Texture -----------------------------------------------------------------------------------

std::shared_ptr<Texture> Texture::fromPixels(int width, int height, std::vector<std::uint8_t> rgba, std::string label) {
    std::shared_ptr<Texture> t(new Texture);
    t->label_ = std::move(label);
    t->replacePixels(width, height, std::move(rgba));
    return t;
}

std::shared_ptr<Texture> Texture::fromStraightPixels(int width, int height, std::vector<std::uint8_t> rgba,
                                                     std::string label) {
    // Textures hold premultiplied colour, so straight alpha must be converted exactly once, here.
    premultiplyAlpha(rgba);
    return fromPixels(width, height, std::move(rgba), std::move(label));
}

std::shared_ptr<Texture> Texture::renderTarget(int width, int height, std::string label) {
    std::shared_ptr<Texture> t(new Texture);
    t->label_ = std::move(label);
    t->target_ = true;
    t->resizeTarget(width, height);
    return t;
}

// One shared 64x64 checkerboard of 8 pixel cells, built on first use. Its pixels stay in memory
// because it has no file, which lets becomePlaceholder() copy them.
std::shared_ptr<Texture> Texture::placeholder() {
    static const std::shared_ptr<Texture> checker = [] {
        constexpr int kSize = 64, kCell = 8;
        std::vector<std::uint8_t> px(kSize * kSize * 4);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const bool magenta = ((x / kCell) + (y / kCell)) % 2 == 0;
                std::uint8_t* p = &px[(y * kSize + x) * 4];
                p[0] = magenta ? 255 : 0, p[1] = 0, p[2] = magenta ? 255 : 0, p[3] = 255;
            }
        auto t = fromPixels(kSize, kSize, std::move(px), "placeholder");
        t->placeholder_ = true;
        t->filter = Filter::Nearest;
        return t;
    }();
    return checker;
}

// The future comes from std::async, so destroying it waits for the decode to finish; dropping
// pending_ can therefore block.
struct Texture::Decoding {
    std::future<DecodedPicture> result;
};

// Returns null and sets why only if the header cannot be read. Errors in the pixels show up later,
// in adopt().
std::shared_ptr<Texture> Texture::loadFile(const std::string& fullPath, std::string& why) {
    const PictureHeader header = readPictureHeader(fullPath);
    if (!header.size) {
        why = header.problem;
        return nullptr;
    }
    std::shared_ptr<Texture> t(new Texture);
    t->label_ = t->file_ = fullPath;
    t->pw_ = header.size->width, t->ph_ = header.size->height;
    t->w_ = t->pw_, t->h_ = t->ph_;
    t->takeNewVersion();
    try {
        // launch::async starts the decode now; the default policy could put it off until get(). If
        // this throws, pending_ stays null and ensurePixels() decodes from file_ instead.
        t->pending_ = std::make_unique<Decoding>(Decoding{std::async(std::launch::async, decodePicture, fullPath)});
    } catch (const std::system_error&) {
        // No thread to spare: the pixels are decoded on this thread when first needed.
    }
    return t;
}

Texture::~Texture() { forgetGpu(); }

void Texture::takeNewVersion() {
    // One counter for all textures, so no two contents share a version, and atomic so that threads
    // may draw numbers at once.
    static std::atomic<std::uint64_t> last{0};
    version_ = ++last;
}

void Texture::forgetGpu() { gpu::release(*this); }

void Texture::replacePixels(int width, int height, std::vector<std::uint8_t> rgba) {
    pending_.reset();
    // With a file name left here, releasePixels() would drop these pixels and ensurePixels() would
    // read the old picture back.
    file_.clear();
    pw_ = width, ph_ = height;
    w_ = width, h_ = height;
    pixels_ = std::move(rgba);
    // The upload reads width * height * 4 bytes whatever was passed in: 10x10 needs 400. A short
    // or empty buffer is filled up with transparent black.
    pixels_.resize(static_cast<std::size_t>(width) * height * 4);
    levels_ = 1;
    gpu_.stale = true;
    takeNewVersion();
}

std::span<const std::uint8_t> Texture::pixels() {
    ensurePixels();
    return level(0);
}

std::span<const std::uint8_t> Texture::level(int k) {
    ensurePixels();
    if (pixels_.empty() || k < 0 || k >= levels_) return {};
    // The levels lie one after another, so level k starts after the bytes of the k before it. For
    // 8x4, level 1 starts at byte 128 and is 4x2, 32 bytes long.
    const std::size_t offset = mipChainBytes(pw_, ph_, k);
    const PixelSize s = mipLevelSize(pw_, ph_, k);
    return {pixels_.data() + offset, static_cast<std::size_t>(s.width) * s.height * 4};
}

void Texture::releasePixels() {
    // Pixels without a file have no other source, so they must stay for an upload into a later
    // context.
    if (file_.empty() || pending_) return;
    // clear() would keep the capacity; swapping with an empty vector frees the memory.
    std::vector<std::uint8_t>().swap(pixels_);
}

// Brings the pixels into memory from the background decode, blocking until it is done, or by
// reading the file again after releasePixels(). A failure clears file_, so it is not tried again.
void Texture::ensurePixels() {
    if (pending_) {
        DecodedPicture decoded = pending_->result.get();
        pending_.reset();
        adopt(std::move(decoded));
    } else if (pixels_.empty() && !file_.empty()) {
        adopt(decodePicture(file_));
    }
}

void Texture::adopt(DecodedPicture decoded) {
    if (!decoded.note.empty()) logLine("picture: " + file_ + ": " + decoded.note);
    const PreparedPicture& p = decoded.picture;
    // Layout and the mip offsets rely on the size read from the header, so a file that changed in
    // between is refused.
    if (decoded.error.empty() && (p.width != pw_ || p.height != ph_))
        decoded.error = "its size changed to " + std::to_string(p.width) + "x" + std::to_string(p.height);
    if (!decoded.error.empty()) {
        logLine("picture: cannot read: " + file_ + " (" + decoded.error + ")");
        becomePlaceholder();
        return;
    }
    pixels_ = std::move(decoded.picture.pixels);
    levels_ = p.levels;
}

// Keeps the natural size, so that whatever was laid out around it stays where it is.
void Texture::becomePlaceholder() {
    const auto& checker = *placeholder();
    pixels_ = checker.pixels_;
    pw_ = checker.pw_, ph_ = checker.ph_;
    levels_ = 1;
    // Without a file the checkerboard is neither released after upload nor replaced by another
    // read.
    file_.clear();
    filter = Filter::Nearest;
    placeholder_ = true;
    gpu_.stale = true;
    takeNewVersion();
}

void Texture::resizeTarget(int width, int height) {
    if (width == pw_ && height == ph_ && gpu_.texture) return;
    pw_ = std::max(1, width), ph_ = std::max(1, height);
    w_ = pw_, h_ = ph_;
    // GL storage has a fixed size, so the old texture and its framebuffer go and must be made
    // anew.
    forgetGpu();
    takeNewVersion();
}

// --- cache ---------------------------------------------------------------------------------------

namespace {

bool isFile(const std::string& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

// Pixel buffers (decoded pictures, and the GL driver's copies of them) are the process's largest
// blocks, and they come and go with every scene. glibc raises its mapping threshold to the largest
// block freed, after which such blocks come from a heap that gives nothing back; with a fixed
// threshold each is mapped on its own and returns to the system when freed.
void keepLargeBlocksMapped() {
    // Initialising a static runs mallopt once per process; 1 << 20 is a threshold of 1 MiB.
    static const bool done = (mallopt(M_MMAP_THRESHOLD, 1 << 20), true);
    (void)done;
}

}  // namespace

TextureCache& TextureCache::of(Runtime& runtime) {
    if (auto* c = runtime.service<TextureCache>()) return *c;
    keepLargeBlocksMapped();
    return runtime.addService(FramePhase::Render, std::make_unique<TextureCache>(runtime));
}

std::string TextureCache::hdTwinName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    // A dot before the last slash belongs to a folder: "a.b/c" becomes "a.b/c-hd", while "a/b.png"
    // becomes "a/b-hd.png".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + "-hd";
    return path.substr(0, dot) + "-hd" + path.substr(dot);
}

// Picks the file to read, the HD twin first where HD is in use. plainFile is kept alongside, as
// load() takes the natural size from it.
std::optional<TextureCache::Choice> TextureCache::choose(const std::string& path) {
    std::string full;
    if (!path.empty() && path.front() == '/') {
        full = path;
    } else if (auto inside = rt_.system().resourcePath(path)) {
        full = *inside;
    } else {
        return std::nullopt;
    }
    if (rt_.useHdPictures()) {
        const std::string twin = hdTwinName(full);
        if (isFile(twin)) return Choice{twin, full, true};
    }
    if (isFile(full)) return Choice{full, full, false};
    return std::nullopt;
}

std::shared_ptr<Texture> TextureCache::load(const Choice& c, std::string& why) {
    auto t = Texture::loadFile(c.file, why);
    if (!t || !c.hd) return t;
    t->hd_ = true;
    if (c.plainFile != c.file && isFile(c.plainFile)) {
        if (const auto plain = readPictureHeader(c.plainFile).size) {
            t->setNaturalSize(plain->width, plain->height);
            return t;
        }
    }
    // Without a readable plain picture the twin is taken to be twice its size: 200x100 pixels lay
    // out as 100x50.
    t->setNaturalSize(t->pixelWidth() / 2.0, t->pixelHeight() / 2.0);
    return t;
}

void TextureCache::reportMissing(const std::string& path, const std::string& why) {
    if (reported_.insert(path).second) logLine("picture: " + why + ": " + path);
}

std::shared_ptr<Texture> TextureCache::get(const std::string& path) {
    // The HD setting is part of the key, so switching it does not return pictures chosen under the
    // other one.
    const std::string key = rt_.useHdPictures() ? path + "\n-hd" : path;
    if (auto it = byKey_.find(key); it != byKey_.end()) return it->second;
    std::shared_ptr<Texture> t;
    if (auto choice = choose(path)) {
        std::string why;
        t = load(*choice, why);
        if (!t) reportMissing(path, why);
    } else {
        const bool outside = path.empty() || (path.front() != '/' && !rt_.system().resourcePath(path));
        reportMissing(path, outside ? "outside the resource folder" : "missing");
    }
    if (!t) t = Texture::placeholder();
    // Failures are cached too, as the placeholder, so a missing picture is not looked for on each
    // call; purgeUnused() leaves these entries in place.
    byKey_.emplace(key, t);
    return t;
}

// Loads the picture into the cache if needed, but does not wait for its pixels.
std::optional<Vec2> TextureCache::naturalSize(const std::string& path) {
    auto t = get(path);
    if (t->isPlaceholder()) return std::nullopt;
    return Vec2{t->width(), t->height()};
}

std::size_t TextureCache::purgeUnused() {
    // A count of 1 means the cache is the only holder.
    auto unused = [](const auto& entry) { return entry.second.use_count() == 1 && !entry.second->isPlaceholder(); };
    // The driver keeps the memory of a texture deleted while frames that drew it are still being
    // rasterised; once they are done, deleting gives it back.
    const bool onGpu = std::any_of(byKey_.begin(), byKey_.end(), [&](const auto& entry) {
        return unused(entry) && entry.second->gpu_.texture && entry.second->gpu_.context == gpu::activeContext();
    });
    // Stalls until the GPU is idle, hence only when a texture about to go has GL storage in the
    // active context.
    if (onGpu) glFinish();
    return std::erase_if(byKey_, unused);
}

// The list shares ownership, so while a caller keeps it purgeUnused() frees none of these
// pictures.
std::vector<std::shared_ptr<Texture>> TextureCache::pictures() const {
    std::vector<std::shared_ptr<Texture>> all;
    for (const auto& [key, t] : byKey_) all.push_back(t);
    return all;
}

std::shared_ptr<Texture> loadTexture(const std::string& path) { return TextureCache::of(rt()).get(path); }

}  // namespace engine
