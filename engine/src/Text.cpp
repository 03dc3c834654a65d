// Text: the string is rendered by SDL_ttf in white at the screen's pixel size, kept as a
// texture and tinted by the fill colour when drawn; rendered again only when the string or
// the pixel size changes.
#include "engine/Text.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "DrawHelpers.hpp"
#include "SurfacePixels.hpp"
#include "engine/Fonts.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "engine/Texture.hpp"

namespace engine {
namespace {

constexpr const char* kFallbackFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf",
};

bool isFile(const std::string& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

std::string firstExisting(std::initializer_list<std::optional<std::string>> candidates) {
    for (const auto& c : candidates)
        if (c && isFile(*c)) return *c;
    return {};
}

// Font names go through the alias table (engine/Fonts.hpp), then resolve in the resource
// folder, then its fonts/ folder; a missing one logs once and falls back to a font that exists.
std::string resolveFont(const std::string& asked) {
    const std::string name = fontFileFor(asked);
    static std::unordered_map<std::string, std::string> resolved;
    Runtime* r = Runtime::current();
    const std::string key = (r ? r->system().folders.resource : std::string()) + "\n" + name;
    if (auto it = resolved.find(key); it != resolved.end()) return it->second;
    std::string path;
    if (!name.empty() && name.front() == '/') path = firstExisting({name});
    else if (r) path = firstExisting({r->system().resourcePath(name), r->system().resourcePath("fonts/" + name)});
    if (path.empty()) {
        for (const char* f : kFallbackFonts)
            if (isFile(f)) {
                path = f;
                break;
            }
        logLine("text: font missing: " + name + (path.empty() ? "; no fallback font either" : "; using " + path));
    }
    resolved.emplace(key, path);
    return path;
}

// Open fonts by file and pixel size, kept for the run.
TTF_Font* openFont(const std::string& path, int pixels) {
    static std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    static std::unordered_set<std::string> unreadable;
    if (path.empty()) return nullptr;
    if (auto it = fonts.find({path, pixels}); it != fonts.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        logLine(std::string("text: cannot start the font library: ") + TTF_GetError());
        return nullptr;
    }
    TTF_Font* f = TTF_OpenFont(path.c_str(), pixels);
    if (!f && unreadable.insert(path).second) logLine("text: cannot read font " + path + ": " + TTF_GetError());
    if (f) fonts.emplace(std::make_pair(path, pixels), f);
    return f;
}

double contentScale() {
    const Runtime* r = Runtime::current();
    return r && r->content().scale > 0 ? r->content().scale : 1.0;
}

// The font a Text of this name and size uses at the present content scale.
TTF_Font* fontAt(const std::string& name, double fontSize, double scale) {
    return openFont(resolveFont(name), std::max(1, static_cast<int>(std::lround(fontSize * scale))));
}

int wrapAlignOf(TextAlign a) {
    switch (a) {
        case TextAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
        case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        case TextAlign::Left: break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

struct Text::Impl {
    std::shared_ptr<Texture> texture;  // null when there is nothing to draw
    double width = 0, height = 0;      // measured size in units
    double inkWidth = 0;               // width of the rendered lines in units
    double scale = 0;                  // pixels per unit it was rendered at
    bool dirty = true;
};

Text::Text(TextOptions opts) : opts_(std::move(opts)), impl_(std::make_unique<Impl>()) {}
Text::~Text() = default;

void Text::setText(const std::string& t) {
    if (t == opts_.text) return;
    opts_.text = t;
    impl_->dirty = true;
}

double Text::width() const {
    layout();
    return impl_->width;
}

double Text::height() const {
    layout();
    return impl_->height;
}

void Text::layout() const {
    const double scale = contentScale();
    Impl& im = *impl_;
    if (!im.dirty && im.scale == scale) return;
    im.dirty = false;
    im.scale = scale;
    im.width = opts_.width > 0 ? opts_.width : 0;
    im.height = im.inkWidth = 0;
    TTF_Font* font = fontAt(opts_.font, opts_.fontSize, scale);
    if (!font) {
        im.texture.reset();
        return;
    }
    im.height = TTF_FontLineSkip(font) / scale;
    if (opts_.text.empty()) {
        im.texture.reset();
        return;
    }
    TTF_SetFontWrappedAlign(font, wrapAlignOf(opts_.align));
    const auto wrap = opts_.width > 0 ? static_cast<Uint32>(std::max(1L, std::lround(opts_.width * scale))) : 0u;
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, opts_.text.c_str(), SDL_Color{255, 255, 255, 255}, wrap);
    if (!s) {
        im.texture.reset();
        return;
    }
    auto px = rgbaRows(s);
    premultiplyAlpha(px);
    const int w = s->w, h = s->h;
    SDL_FreeSurface(s);
    if (im.texture) im.texture->replacePixels(w, h, std::move(px));
    else im.texture = Texture::fromPixels(w, h, std::move(px), "text");
    im.inkWidth = w / scale;
    im.height = h / scale;
    if (opts_.width <= 0) im.width = im.inkWidth;
}

void Text::drawSelf(RenderContext& rc, const Affine& m, float alpha) {
    layout();
    const Impl& im = *impl_;
    if (!im.texture) return;
    const Bounds b = localBounds();
    // The rendered lines sit in the box by the alignment; within them SDL_ttf aligns each line.
    double x0 = b.xMin;
    if (opts_.align == TextAlign::Center) x0 += (im.width - im.inkWidth) / 2;
    else if (opts_.align == TextAlign::Right) x0 += im.width - im.inkWidth;
    const auto f = [](double v) { return static_cast<float>(v); };
    rc.quad(leafState(rc, *this, im.texture.get()), m, f(x0), f(b.yMin), f(x0 + im.inkWidth), f(b.yMin + im.height), 0, 0, 1, 1,
            RenderContext::packColor(fillColor(), alpha));
}

std::shared_ptr<Text> newText(Group* parent, TextOptions opts, double x, double y) {
    auto t = std::make_shared<Text>(std::move(opts));
    t->x = x, t->y = y;
    placeNew(t, parent);
    return t;
}

double textLineWidth(const std::string& font, double fontSize, const std::string& text) {
    const double scale = contentScale();
    TTF_Font* f = fontAt(font, fontSize, scale);
    int w = 0, h = 0;
    if (!f || text.empty() || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
    return w / scale;
}

double textLineHeight(const std::string& font, double fontSize) {
    const double scale = contentScale();
    TTF_Font* f = fontAt(font, fontSize, scale);
    return f ? TTF_FontLineSkip(f) / scale : fontSize;
}

}  // namespace engine
