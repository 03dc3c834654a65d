/*
 * Builds the runtime, the headless renderer and the picture files that drawing tests work with,
 * and reads the drawn pixels back. The renderer is created on the runtime, so it is made after it
 * and let go before it. render() copies the drawn picture into frame, and pixel() and countNear()
 * read that copy, so they show the last render and not later changes to the scene.
 */
#include "RenderFixture.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine::test {

// A failed ASSERT leaves only this function; the calling test goes on with its failure recorded.
void writePng(const std::string& path, int w, int h, const std::function<Rgba(int, int)>& at) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba c = at(x, y);
            // Rows are pitch bytes apart, which may be more than w * 4. RGBA32 means the bytes lie
            // in the order r, g, b, a on any machine.
            auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = static_cast<std::uint8_t>(c.r), p[1] = static_cast<std::uint8_t>(c.g);
            p[2] = static_cast<std::uint8_t>(c.b), p[3] = static_cast<std::uint8_t>(c.a);
        }
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(s);
}

void RuntimeFixture::SetUp() {
    // The default anchor is shared by the whole process, so it is saved here and put back in
    // TearDown.
    savedAnchor = engine::defaultAnchor();
    engine::setDefaultAnchor(0, 0);
    makeRuntime(120, 160, 120, 160);
}

void RuntimeFixture::TearDown() {
    runtime.reset();
    engine::setDefaultAnchor(savedAnchor.x, savedAnchor.y);
}

void RuntimeFixture::makeRuntime(int pixelWidth, int pixelHeight, double contentWidth, double contentHeight) {
    // The old runtime goes first, so two never exist side by side.
    runtime.reset();
    engine::RuntimeConfig cfg;
    cfg.pixelWidth = pixelWidth;
    cfg.pixelHeight = pixelHeight;
    cfg.folders.resource = resources.path();
    runtime = std::make_unique<engine::Runtime>(cfg);
    runtime->setContentArea(contentWidth, contentHeight);
}

void RenderFixture::SetUp() {
    RuntimeFixture::SetUp();
    makeRenderer(120, 160);
}

void RenderFixture::TearDown() {
    renderer.reset();
    RuntimeFixture::TearDown();
}

void RenderFixture::makeRenderer(int pixelWidth, int pixelHeight, int samples) {
    renderer.reset();
    engine::RendererOptions opts;
    opts.samples = samples;
    opts.pixelWidth = width = pixelWidth;
    opts.pixelHeight = height = pixelHeight;
    opts.headless = true;
    renderer = engine::Renderer::create(*runtime, opts);
    ASSERT_NE(renderer, nullptr) << "no headless GL ES 3 context (Mesa llvmpipe is expected here)";
}

void RenderFixture::render() {
    ASSERT_TRUE(renderer->renderOnce());
    frame = renderer->readPixels();
    ASSERT_EQ(frame.size(), static_cast<std::size_t>(width) * height * 4);
}

Rgba RenderFixture::pixel(int x, int y) const {
    // Needs a point inside the picture and an earlier render(). At width 120, pixel (3, 2) starts
    // at byte (2 * 120 + 3) * 4 = 972.
    const std::uint8_t* p = &frame[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

int RenderFixture::countNear(Rgba c, int tolerance) const {
    int n = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) n += near(pixel(x, y), c, tolerance) ? 1 : 0;
    return n;
}

}  // namespace engine::test
