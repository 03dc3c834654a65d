// The window, the GL ES context and the frame: the stage is drawn into a framebuffer of the
// screen's size (multisampled when asked, then resolved into a plain one), which is kept, read
// back, and copied to the window scaled to fit.
#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <tuple>

#include "GpuTextures.hpp"
#include "engine/Log.hpp"
#include "engine/Render.hpp"

namespace engine {
namespace {

// Keeps the GL driver's libraries loaded for the rest of the process once a context exists:
// reloading the driver for every renderer (tests make many) is slow, and allocations of an
// unloaded library can no longer be attributed by leak checkers.
void keepDriverLoaded() {
    static bool done = false;
    if (done) return;
    done = true;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && info->dlpi_name[0]) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

// Left free under the display's usable area for the window's title bar, which the usable area
// does not leave out.
constexpr int kTitleBarRoom = 48;

// A framebuffer of w x h with a colour renderbuffer and, when asked, a depth and stencil one;
// false when it is not complete.
bool makeFramebuffer(int w, int h, int samples, bool withStencil, unsigned& fbo, unsigned& colour, unsigned& stencil) {
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    if (withStencil) {
        glGenRenderbuffers(1, &stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
    }
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return ok;
}

}  // namespace

Letterbox fitInside(int outerWidth, int outerHeight, int innerWidth, int innerHeight) {
    Letterbox box;
    if (outerWidth <= 0 || outerHeight <= 0 || innerWidth <= 0 || innerHeight <= 0) return box;
    box.scale = std::min(static_cast<double>(outerWidth) / innerWidth, static_cast<double>(outerHeight) / innerHeight);
    box.width = innerWidth * box.scale;
    box.height = innerHeight * box.scale;
    box.x = (outerWidth - box.width) / 2;
    box.y = (outerHeight - box.height) / 2;
    return box;
}

std::pair<int, int> initialWindowSize(int w, int h, int areaWidth, int areaHeight) {
    const int room = areaHeight - kTitleBarRoom;
    if (areaWidth <= 0 || room <= 0 || (w <= areaWidth && h <= room)) return {w, h};
    const double scale = std::min(static_cast<double>(areaWidth) / w, static_cast<double>(room) / h);
    return {std::max(1, static_cast<int>(std::floor(w * scale))), std::max(1, static_cast<int>(std::floor(h * scale)))};
}

std::unique_ptr<Renderer> Renderer::create(Runtime& runtime, RendererOptions opts) {
    std::unique_ptr<Renderer> r(new Renderer(runtime, std::move(opts)));
    if (!r->open()) {
        r->close();
        return nullptr;
    }
    return r;
}

Renderer::~Renderer() { close(); }

void Renderer::shutdown() { close(); }

bool Renderer::open() {
    // One code path for both: headless is a hidden window of the offscreen driver, whatever
    // the environment asks for.
    if (opts_.headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        setDriverHint_ = true;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logLine(std::string("renderer: no display: ") + SDL_GetError());
        return false;
    }
    videoInit_ = true;
    if (!openWindow()) return false;
    gl_ = SDL_GL_CreateContext(window_);
    if (!gl_) {
        logLine(std::string("renderer: no OpenGL ES 3 context: ") + SDL_GetError());
        return false;
    }
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(gl_));
    keepDriverLoaded();
    SDL_GL_SetSwapInterval(opts_.headless ? 0 : 1);
    gpu::openContext();
    if (!rc_.initGl()) {
        logLine("renderer: the GL context cannot run the drawing shaders");
        return false;
    }
    reportFragmentPrecision();
    if (!makeFramebuffers()) {
        logLine("renderer: cannot make the frame buffers");
        return false;
    }
    if (!opts_.headless) {
        SDL_AddEventWatch(&Renderer::watchWindow, this);
        watching_ = true;
    }
    return true;
}

// Tells the system whether fragments can be computed at high precision, unless a value was
// given before (a test's device). A driver without it reports a zero range and precision.
void Renderer::reportFragmentPrecision() {
    DeviceInfo& device = rt_.system().device;
    if (device.highPrecisionFragments) return;
    GLint range[2] = {0, 0};
    GLint precision = 0;
    glGetShaderPrecisionFormat(GL_FRAGMENT_SHADER, GL_HIGH_FLOAT, range, &precision);
    device.highPrecisionFragments = precision > 0;
}

// Windowed: resizable, at the screen's size or scaled down to fit the display's usable area.
bool Renderer::openWindow() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    auto [w, h] = std::pair{opts_.pixelWidth, opts_.pixelHeight};
    SDL_Rect area{};
    if (!opts_.headless && SDL_GetDisplayUsableBounds(0, &area) == 0)
        std::tie(w, h) = initialWindowSize(opts_.pixelWidth, opts_.pixelHeight, area.w, area.h);
    const Uint32 flags =
        SDL_WINDOW_OPENGL | (opts_.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    window_ = SDL_CreateWindow(opts_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
        logLine(std::string("renderer: cannot open a window: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool Renderer::makeFramebuffers() {
    const int w = opts_.pixelWidth, h = opts_.pixelHeight;
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    const int samples = std::clamp(opts_.samples, 0, static_cast<int>(maxSamples));
    const bool multisampled = samples > 1;
    if (multisampled && !makeFramebuffer(w, h, samples, true, msFbo_, msColor_, msStencil_)) return false;
    return makeFramebuffer(w, h, 0, !multisampled, frameFbo_, frameColor_, frameStencil_);
}

void Renderer::close() {
    if (watching_) SDL_DelEventWatch(&Renderer::watchWindow, this);
    watching_ = false;
    if (gl_) {
        SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(gl_));
        rc_.releaseGl();
        const GLuint fbos[] = {msFbo_, frameFbo_}, rbs[] = {msColor_, msStencil_, frameColor_, frameStencil_};
        glDeleteFramebuffers(2, fbos);
        glDeleteRenderbuffers(4, rbs);
        msFbo_ = frameFbo_ = msColor_ = msStencil_ = frameColor_ = frameStencil_ = 0;
        gpu::closeContext();
        SDL_GL_MakeCurrent(window_, nullptr);
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(gl_));
        gl_ = nullptr;
    }
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoInit_ = false;
    if (setDriverHint_) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    setDriverHint_ = false;
    drewFrame_ = false;
}

void Renderer::makeCurrent() {
    if (SDL_GL_GetCurrentContext() != gl_) SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(gl_));
}

bool Renderer::renderOnce() {
    if (!gl_) return false;
    makeCurrent();
    const double scale = rt_.content().scale > 0 ? rt_.content().scale : 1.0;
    rc_.beginFrame(msFbo_ ? msFbo_ : frameFbo_, opts_.pixelWidth, opts_.pixelHeight, Affine::scale(scale, scale));
    Stage& stage = rt_.stage();
    stage.draw(rc_, stage.localTransform(), 1.f);
    if (rc_.endFrame()) {
        ++submitted_;
        resolved_ = false;
    }
    lastStats_ = rc_.stats();
    drewFrame_ = true;
    return true;
}

void Renderer::step(double) {
    if (!renderOnce()) return;
    if (opts_.headless) {
        if (lastStats_.submitted) glFlush();
        return;
    }
    if (lastStats_.submitted || windowStale_) present();
}

// The multisampled frame into the kept one (same size and format, as a resolve must be).
void Renderer::resolve() {
    if (!msFbo_ || resolved_) return;
    const int w = opts_.pixelWidth, h = opts_.pixelHeight;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frameFbo_);
    glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    resolved_ = true;
}

// Copies the kept frame to the window, scaled uniformly to fit and centred on black.
void Renderer::present() {
    const bool firstTime = !checkedPresent_;
    if (firstTime)
        while (glGetError() != GL_NO_ERROR) {
        }
    resolve();
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    const int w = opts_.pixelWidth, h = opts_.pixelHeight;
    const Letterbox box = fitInside(dw, dh, w, h);
    const int x0 = static_cast<int>(std::lround(box.x)), x1 = static_cast<int>(std::lround(box.x + box.width));
    // GL's row 0 is the bottom one: the box's top edge is dh - y.
    const int y1 = dh - static_cast<int>(std::lround(box.y)), y0 = dh - static_cast<int>(std::lround(box.y + box.height));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, dw, dh);
    if (x0 > 0 || y0 > 0 || x1 < dw || y1 < dh) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frameFbo_);
    const bool oneToOne = x1 - x0 == w && y1 - y0 == h;
    glBlitFramebuffer(0, 0, w, h, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT, oneToOne ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    SDL_GL_SwapWindow(window_);
    ++presented_;
    windowStale_ = false;
    if (firstTime) {
        checkedPresent_ = true;
        if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
            char code[16];
            std::snprintf(code, sizeof code, "0x%04x", error);
            logLine(std::string("renderer: the window cannot show the frame (GL error ") + code +
                    " copying it to the window); the window stays black");
        }
    }
}

int Renderer::watchWindow(void* self, SDL_Event* e) {
    auto* r = static_cast<Renderer*>(self);
    if (e->type != SDL_WINDOWEVENT || !r->window_ || e->window.windowID != SDL_GetWindowID(r->window_)) return 0;
    switch (e->window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: r->windowStale_ = true; break;
        default: break;
    }
    return 0;
}

std::vector<std::uint8_t> Renderer::readPixels() {
    if (!gl_) return {};
    if (!drewFrame_) renderOnce();
    makeCurrent();
    resolve();
    const int w = opts_.pixelWidth, h = opts_.pixelHeight;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frameFbo_);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(w) * h * 4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL's row 0 is the bottom one.
    std::vector<std::uint8_t> rows(bottomUp.size());
    const std::size_t stride = static_cast<std::size_t>(w) * 4;
    for (int y = 0; y < h; ++y) std::memcpy(&rows[y * stride], &bottomUp[(h - 1 - y) * stride], stride);
    return rows;
}

bool Renderer::screenshot(const std::string& path) {
    auto px = readPixels();
    if (px.empty()) {
        logLine("screenshot: no frame to write: " + path);
        return false;
    }
    // The screen is opaque, whatever blend left in the alpha channel.
    for (std::size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    const int w = opts_.pixelWidth, h = opts_.pixelHeight;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    const bool ok = s && IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) logLine("screenshot: cannot write " + path + ": " + SDL_GetError());
    if (s) SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine
