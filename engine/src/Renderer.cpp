// The window, the GL ES context and the frame: the stage is drawn into a multisampled
// framebuffer, which is resolved to the window (and, for read-back, to a plain framebuffer).
#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstring>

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

}  // namespace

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
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    const Uint32 flags = SDL_WINDOW_OPENGL | (opts_.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    window_ = SDL_CreateWindow(opts_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opts_.pixelWidth,
                               opts_.pixelHeight, flags);
    if (!window_) {
        logLine(std::string("renderer: cannot open a window: ") + SDL_GetError());
        return false;
    }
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
    if (!makeFramebuffers()) {
        logLine("renderer: cannot make the frame buffers");
        return false;
    }
    return true;
}

bool Renderer::makeFramebuffers() {
    const int w = opts_.pixelWidth, h = opts_.pixelHeight;
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    const int samples = std::clamp(opts_.samples, 0, static_cast<int>(maxSamples));

    glGenRenderbuffers(1, &msColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, msColor_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_RGBA8, w, h);
    glGenRenderbuffers(1, &msStencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, msStencil_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_DEPTH24_STENCIL8, w, h);
    glGenFramebuffers(1, &msFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, msFbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msColor_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, msStencil_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return false;

    glGenRenderbuffers(1, &resolveColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, resolveColor_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glGenFramebuffers(1, &resolveFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor_);
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return ok;
}

void Renderer::close() {
    if (gl_) {
        SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(gl_));
        rc_.releaseGl();
        const GLuint fbos[] = {msFbo_, resolveFbo_}, rbs[] = {msColor_, msStencil_, resolveColor_};
        glDeleteFramebuffers(2, fbos);
        glDeleteRenderbuffers(3, rbs);
        msFbo_ = resolveFbo_ = msColor_ = msStencil_ = resolveColor_ = 0;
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

bool Renderer::renderOnce() {
    if (!gl_) return false;
    if (SDL_GL_GetCurrentContext() != gl_) SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(gl_));
    const double scale = rt_.content().scale > 0 ? rt_.content().scale : 1.0;
    rc_.beginFrame(msFbo_, opts_.pixelWidth, opts_.pixelHeight, Affine::scale(scale, scale));
    Stage& stage = rt_.stage();
    stage.draw(rc_, stage.localTransform(), 1.f);
    rc_.endFrame();
    lastStats_ = rc_.stats();
    drewFrame_ = true;
    return true;
}

void Renderer::step(double) {
    if (!renderOnce()) return;
    if (opts_.headless) {
        glFlush();
        return;
    }
    resolveTo(0);
    SDL_GL_SwapWindow(window_);
}

void Renderer::resolveTo(unsigned fbo) {
    const int w = opts_.pixelWidth, h = opts_.pixelHeight;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo);
    glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<std::uint8_t> Renderer::readPixels() {
    if (!gl_) return {};
    if (!drewFrame_) renderOnce();
    if (SDL_GL_GetCurrentContext() != gl_) SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(gl_));
    const int w = opts_.pixelWidth, h = opts_.pixelHeight;
    resolveTo(resolveFbo_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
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
