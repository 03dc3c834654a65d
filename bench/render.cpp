// A frame of 200 turned, tinted sprites from one texture over a full-screen background, at
// 540x960, headless: the update, the renderer's draw, and the same quads drawn by a bare GL
// loop into the same kind of framebuffer, so that the renderer's overhead shows.
//
// Run: SDL_VIDEODRIVER=offscreen build/release/bench/bench_render
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/Image.hpp"
#include "engine/Render.hpp"
#include "engine/Runtime.hpp"
#include "engine/Texture.hpp"

using namespace engine;

namespace {

constexpr int kWidth = 540, kHeight = 960, kSprites = 200;
constexpr double kSpriteSize = 48;

// A soft round sprite, drawn in code.
std::shared_ptr<Texture> makeSpriteTexture() {
    constexpr int n = 64;
    std::vector<std::uint8_t> px(n * n * 4);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const double d = std::hypot(x - n / 2 + 0.5, y - n / 2 + 0.5) / (n / 2);
            std::uint8_t* p = &px[(y * n + x) * 4];
            p[0] = 255, p[1] = static_cast<std::uint8_t>(255 * (1 - d / 2)), p[2] = 80;
            p[3] = static_cast<std::uint8_t>(255 * std::clamp(1.2 - d, 0.0, 1.0));
        }
    return Texture::fromStraightPixels(n, n, std::move(px), "sprite");
}

std::shared_ptr<Texture> makeBackgroundTexture() {
    std::vector<std::uint8_t> px(kWidth * kHeight * 4);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* p = &px[(y * kWidth + x) * 4];
            p[0] = static_cast<std::uint8_t>(x * 255 / kWidth), p[1] = 90, p[2] = static_cast<std::uint8_t>(y * 255 / kHeight), p[3] = 255;
        }
    return Texture::fromPixels(kWidth, kHeight, std::move(px), "background");
}

struct Scene {
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<Renderer> renderer;
    std::shared_ptr<Texture> sprite, backdrop;
    std::vector<std::shared_ptr<Image>> sprites;

    Scene() {
        RuntimeConfig cfg;
        cfg.pixelWidth = kWidth, cfg.pixelHeight = kHeight;
        runtime = std::make_unique<Runtime>(cfg);
        runtime->setContentArea(kWidth, kHeight);
        RendererOptions opts;
        opts.pixelWidth = kWidth, opts.pixelHeight = kHeight, opts.headless = true;
        renderer = Renderer::create(*runtime, opts);
        sprite = makeSpriteTexture();
        backdrop = makeBackgroundTexture();
        auto bg = std::make_shared<Image>(backdrop, kWidth, kHeight);
        bg->anchorX = bg->anchorY = 0;
        runtime->stage().insert(bg);
        for (int i = 0; i < kSprites; ++i) {
            auto s = std::make_shared<Image>(sprite, kSpriteSize, kSpriteSize);
            s->x = 30 + (i % 10) * 52, s->y = 40 + (i / 10) * 46;
            s->setFillColor(Color{1, 0.4f + 0.003f * i, 1 - 0.004f * i, 1});
            runtime->stage().insert(s);
            sprites.push_back(s);
        }
        // What a frame's logic does to the sprites: turn them.
        runtime->addFrameListener([this](double) {
            for (std::size_t i = 0; i < sprites.size(); ++i) sprites[i]->rotation += 1 + static_cast<double>(i % 7);
        });
    }
    ~Scene() {
        sprites.clear();
        renderer.reset();
        runtime.reset();
    }
    // One frame of logic; the renderer is not a service here, so that it is measured apart.
    void update() { runtime->step(); }
};

Scene& scene() {
    static Scene s;
    return s;
}

void BM_FrameUpdate(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state) s.update();
}
BENCHMARK(BM_FrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_FrameRender(benchmark::State& state) {
    Scene& s = scene();
    if (!s.renderer) {
        state.SkipWithError("no GL context");
        return;
    }
    for (auto _ : state) {
        s.update();
        s.renderer->renderOnce();
        glFinish();
    }
    state.counters["drawCalls"] = s.renderer->lastFrameStats().drawCalls;
}
BENCHMARK(BM_FrameRender)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: the same quads, positions computed by hand, one buffer upload and one draw per
// texture, into a 4x multisampled framebuffer of the same size.
struct BareLoop {
    GLuint program = 0, vao = 0, vbo = 0, ibo = 0, fbo = 0, color = 0, stencil = 0, spriteTex = 0, bgTex = 0;
    GLint projection = -1;
    struct V { float x, y, u, v; std::uint32_t c; };
    std::vector<V> verts;
    std::vector<std::uint32_t> indices;

    static GLuint compile(GLenum kind, const char* src) {
        GLuint s = glCreateShader(kind);
        glShaderSource(s, 1, &src, nullptr);
        glCompileShader(s);
        return s;
    }
    static GLuint upload(const Texture& t) {
        GLuint id;
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.pixelWidth(), t.pixelHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE, t.pixels().data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        return id;
    }
    BareLoop(const Texture& sprite, const Texture& bg) {
        const char* vs = "#version 300 es\nlayout(location=0) in vec2 p; layout(location=1) in vec2 uv; layout(location=2) in vec4 c;\n"
                         "uniform mat3 m; out vec2 t; out vec4 k;\n"
                         "void main(){ gl_Position = vec4((m * vec3(p, 1.0)).xy, 0.0, 1.0); t = uv; k = c; }\n";
        const char* fs = "#version 300 es\nprecision highp float; in vec2 t; in vec4 k; uniform sampler2D s; out vec4 o;\n"
                         "void main(){ o = texture(s, t) * k; }\n";
        program = glCreateProgram();
        glAttachShader(program, compile(GL_VERTEX_SHADER, vs));
        glAttachShader(program, compile(GL_FRAGMENT_SHADER, fs));
        glLinkProgram(program);
        projection = glGetUniformLocation(program, "m");
        glGenVertexArrays(1, &vao);
        glBindVertexArray(vao);
        glGenBuffers(1, &vbo);
        glGenBuffers(1, &ibo);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(V), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(8));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(V), reinterpret_cast<void*>(16));
        glDisableVertexAttribArray(3);
        spriteTex = upload(sprite);
        bgTex = upload(bg);
        glGenRenderbuffers(1, &color);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, 4, GL_RGBA8, kWidth, kHeight);
        glGenRenderbuffers(1, &stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, 4, GL_DEPTH24_STENCIL8, kWidth, kHeight);
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
    }
    ~BareLoop() {
        glDeleteFramebuffers(1, &fbo);
        glDeleteRenderbuffers(1, &color);
        glDeleteRenderbuffers(1, &stencil);
        glDeleteTextures(1, &spriteTex);
        glDeleteTextures(1, &bgTex);
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ibo);
        glDeleteVertexArrays(1, &vao);
        glDeleteProgram(program);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    void quad(float cx, float cy, float halfW, float halfH, float degrees, std::uint32_t c) {
        const float r = degrees * static_cast<float>(M_PI) / 180, cs = std::cos(r), sn = std::sin(r);
        const auto base = static_cast<std::uint32_t>(verts.size());
        const float xs[4] = {-halfW, halfW, halfW, -halfW}, ys[4] = {-halfH, -halfH, halfH, halfH};
        const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
        for (int k = 0; k < 4; ++k) verts.push_back({cx + cs * xs[k] - sn * ys[k], cy + sn * xs[k] + cs * ys[k], us[k], vs[k], c});
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
    }
    void drawBatch(GLuint tex) {
        glBindTexture(GL_TEXTURE_2D, tex);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(V)), verts.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
        verts.clear();
        indices.clear();
    }
    void frame(const std::vector<std::shared_ptr<Image>>& sprites) {
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glUseProgram(program);
        const float m[9] = {2.f / kWidth, 0, 0, 0, -2.f / kHeight, 0, -1, 1, 1};
        glUniformMatrix3fv(projection, 1, GL_FALSE, m);
        glEnable(GL_BLEND);
        glBlendEquation(GL_FUNC_ADD);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glActiveTexture(GL_TEXTURE0);
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        quad(kWidth / 2.f, kHeight / 2.f, kWidth / 2.f, kHeight / 2.f, 0, 0xffffffff);
        drawBatch(bgTex);
        for (const auto& s : sprites)
            quad(static_cast<float>(s->x), static_cast<float>(s->y), kSpriteSize / 2, kSpriteSize / 2, static_cast<float>(s->rotation),
                 RenderContext::packColor(s->fillColor(), 1));
        drawBatch(spriteTex);
    }
};

void BM_FrameBareGl(benchmark::State& state) {
    Scene& s = scene();
    if (!s.renderer) {
        state.SkipWithError("no GL context");
        return;
    }
    BareLoop bare(*s.sprite, *s.backdrop);
    for (auto _ : state) {
        s.update();
        bare.frame(s.sprites);
        glFinish();
    }
}
BENCHMARK(BM_FrameBareGl)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
