#include "engine/Texture.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "GpuTextures.hpp"
#include "SurfacePixels.hpp"
#include "engine/Log.hpp"

namespace engine {

// --- GL names per context --------------------------------------------------------------------

namespace gpu {
namespace {
struct Registry {
    std::uint64_t active = 0;
    std::uint64_t nextId = 1;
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
    auto textures = r.textures;
    for (Texture* t : textures) release(*t);
    r.textures.clear();
    r.active = 0;
}

void track(Texture& t) { registry().textures.insert(&t); }
void untrack(Texture& t) { registry().textures.erase(&t); }

void release(Texture& t) {
    auto& g = t.gpu();
    if (g.context != 0 && g.context == activeContext()) {
        if (g.framebuffer) glDeleteFramebuffers(1, &g.framebuffer);
        if (g.stencil) glDeleteRenderbuffers(1, &g.stencil);
        if (g.texture) glDeleteTextures(1, &g.texture);
    }
    g = Texture::Gpu{};
    untrack(t);
}

}  // namespace gpu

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

void premultiplyAlpha(std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        if (a == 255) continue;
        for (int k = 0; k < 3; ++k) rgba[i + k] = static_cast<std::uint8_t>((rgba[i + k] * a + 127) / 255);
    }
}

std::shared_ptr<Texture> Texture::fromPixels(int width, int height, std::vector<std::uint8_t> rgba, std::string label) {
    std::shared_ptr<Texture> t(new Texture);
    t->label_ = std::move(label);
    t->replacePixels(width, height, std::move(rgba));
    return t;
}

std::shared_ptr<Texture> Texture::fromStraightPixels(int width, int height, std::vector<std::uint8_t> rgba,
                                                     std::string label) {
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

std::shared_ptr<Texture> Texture::loadFile(const std::string& fullPath) {
    static const bool imageInit = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    (void)imageInit;
    SDL_Surface* loaded = IMG_Load(fullPath.c_str());
    if (!loaded) return nullptr;
    const int w = loaded->w, h = loaded->h;
    auto px = rgbaRows(loaded);
    SDL_FreeSurface(loaded);
    if (px.empty()) return nullptr;
    auto t = fromStraightPixels(w, h, std::move(px), fullPath);
    t->mipmaps = true;
    return t;
}

Texture::~Texture() { forgetGpu(); }

void Texture::takeNewVersion() {
    static std::atomic<std::uint64_t> last{0};
    version_ = ++last;
}

void Texture::forgetGpu() { gpu::release(*this); }

void Texture::replacePixels(int width, int height, std::vector<std::uint8_t> rgba) {
    pw_ = width, ph_ = height;
    w_ = width, h_ = height;
    pixels_ = std::move(rgba);
    pixels_.resize(static_cast<std::size_t>(width) * height * 4);
    gpu_.stale = true;
    takeNewVersion();
}

void Texture::resizeTarget(int width, int height) {
    if (width == pw_ && height == ph_ && gpu_.texture) return;
    pw_ = std::max(1, width), ph_ = std::max(1, height);
    w_ = pw_, h_ = ph_;
    forgetGpu();
    takeNewVersion();
}

// --- cache ---------------------------------------------------------------------------------------

namespace {

bool isFile(const std::string& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

// The pixel size from a PNG header, without decoding the picture.
std::optional<Vec2> pngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 24> h{};
    if (!in.read(reinterpret_cast<char*>(h.data()), h.size())) return std::nullopt;
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(h.data(), kSignature, 8) != 0 || std::memcmp(&h[12], "IHDR", 4) != 0) return std::nullopt;
    auto be32 = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
    return Vec2{static_cast<double>(be32(16)), static_cast<double>(be32(20))};
}

}  // namespace

TextureCache& TextureCache::of(Runtime& runtime) {
    if (auto* c = runtime.service<TextureCache>()) return *c;
    return runtime.addService(FramePhase::Render, std::make_unique<TextureCache>(runtime));
}

std::string TextureCache::hdTwinName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + "-hd";
    return path.substr(0, dot) + "-hd" + path.substr(dot);
}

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

std::shared_ptr<Texture> TextureCache::load(const Choice& c) {
    auto t = Texture::loadFile(c.file);
    if (!t || !c.hd) return t;
    t->hd_ = true;
    if (c.plainFile != c.file && isFile(c.plainFile)) {
        const auto plain = pngSize(c.plainFile);
        if (plain) {
            t->setNaturalSize(plain->x, plain->y);
            return t;
        }
        if (auto p = Texture::loadFile(c.plainFile)) {
            t->setNaturalSize(p->pixelWidth(), p->pixelHeight());
            return t;
        }
    }
    t->setNaturalSize(t->pixelWidth() / 2.0, t->pixelHeight() / 2.0);
    return t;
}

void TextureCache::reportMissing(const std::string& path, const std::string& why) {
    if (reported_.insert(path).second) logLine("picture: " + why + ": " + path);
}

std::shared_ptr<Texture> TextureCache::get(const std::string& path) {
    const std::string key = rt_.useHdPictures() ? path + "\n-hd" : path;
    if (auto it = byKey_.find(key); it != byKey_.end()) return it->second;
    std::shared_ptr<Texture> t;
    if (auto choice = choose(path)) {
        t = load(*choice);
        if (!t) reportMissing(path, "cannot read");
    } else {
        const bool outside = path.empty() || (path.front() != '/' && !rt_.system().resourcePath(path));
        reportMissing(path, outside ? "outside the resource folder" : "missing");
    }
    if (!t) t = Texture::placeholder();
    byKey_.emplace(key, t);
    return t;
}

std::optional<Vec2> TextureCache::naturalSize(const std::string& path) {
    auto t = get(path);
    if (t->isPlaceholder()) return std::nullopt;
    return Vec2{t->width(), t->height()};
}

void TextureCache::purgeUnused() {
    for (auto it = byKey_.begin(); it != byKey_.end();) {
        if (it->second.use_count() == 1 && !it->second->isPlaceholder()) it = byKey_.erase(it);
        else ++it;
    }
}

std::shared_ptr<Texture> loadTexture(const std::string& path) { return TextureCache::of(rt()).get(path); }

}  // namespace engine
