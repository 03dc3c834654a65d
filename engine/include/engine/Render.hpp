#pragma once
// Drawing: the render context that leaves submit triangles to, and the renderer service that
// owns the window and GL context and draws the stage once a frame.
//
// Everything is premultiplied alpha: texture pixels, vertex colours and render targets. Leaves
// submit triangles in content units with a DrawState (texture, blend mode, shader, shader
// parameters); consecutive submissions with an equal state go into one draw call, and a state
// change flushes. Clips (stencil) and render targets (framebuffers) nest as stacks.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Color.hpp"
#include "engine/Display.hpp"
#include "engine/Geometry.hpp"
#include "engine/Runtime.hpp"

struct SDL_Window;

namespace engine {

class Texture;

// One vertex: position in content units, texture coordinates, premultiplied colour (RGBA8 as
// r | g << 8 | b << 16 | a << 24) and two free coordinates for shaders (leaves put the vertex's
// place in their box there, 0..1, so that fill effects and masks can use it).
struct Vertex {
    float x, y;
    float u, v;
    std::uint32_t color;
    float ex, ey;
};

// A compiled shader program; made by RenderContext::shader.
struct ShaderProgram;

// What a batch shares. Two submissions go in one draw call when their states are equal.
struct DrawState {
    const Texture* texture = nullptr;   // nullptr: plain colour
    BlendMode blend = BlendMode::Normal;
    const ShaderProgram* shader = nullptr;  // nullptr: the default (texture times colour)
    const Texture* texture2 = nullptr;      // a second sampler for custom shaders (masks)
    std::array<float, 32> params{};         // u_params[8] of custom shaders

    bool operator==(const DrawState& o) const {
        return texture == o.texture && blend == o.blend && shader == o.shader &&
               (shader == nullptr || (texture2 == o.texture2 && params == o.params));
    }
};

struct RenderStats {
    int drawCalls = 0;
    int vertices = 0;
    int indices = 0;
    int stateChanges = 0;
    int targetSwitches = 0;
};

// One batch as it was sent, for benchmarks that replay a frame with bare GL calls.
struct RecordedBatch {
    DrawState state;
    Affine view;       // units -> pixels of the target it was drawn into
    bool intoScreen;   // false: into a render target
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

class RenderContext {
public:
    RenderContext();
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    // --- submitting triangles ------------------------------------------------------------------
    // Room for `vertexCount` vertices and `indexCount` indices under `state`. Indices written are
    // relative to the batch: add `base` to the vertex number.
    struct Triangles {
        Vertex* vertices;
        std::uint32_t* indices;
        std::uint32_t base;
    };
    Triangles reserve(const DrawState& state, int vertexCount, int indexCount);
    // A quad of the box (x0, y0)-(x1, y1) in the frame `m` maps to content units.
    void quad(const DrawState& state, const Affine& m, float x0, float y0, float x1, float y1,
              float u0, float v0, float u1, float v1, std::uint32_t color);
    // Sends what is batched.
    void flush();

    // Premultiplied packed colour of `c` at opacity `alpha`.
    static std::uint32_t packColor(const Color& c, float alpha);
    // Target pixels covered by one unit of the frame `m` (the larger axis): for choosing how
    // finely to tessellate curves.
    double pixelsPerUnit(const Affine& m) const;
    // Whether the box in the frame `m` lies wholly beyond one edge of the current target, so that
    // drawing it would show nothing.
    bool isOffTarget(const Affine& m, const Bounds& box) const;

    // --- clipping --------------------------------------------------------------------------------
    // Clips what follows to the box in the frame `toContent` maps to content units, inside the
    // clips already pushed. Any rotation is fine.
    void pushClipRect(const Affine& toContent, const Bounds& box);
    // Clips to the union of triangles (positions in content units; three vertices a triangle).
    void pushClipTriangles(const Vec2* triangles, std::size_t count);
    void popClip();
    // Clips pushed in the current target.
    int clipDepth() const;
    // Maps content units to gl_FragCoord of the current target (for shaders that place things
    // on the screen, such as the masks of groups).
    Affine unitsToFragCoord() const;

    // --- render targets ------------------------------------------------------------------------
    // Draws into `target` (a Texture::renderTarget) until popTarget. `unitsToPixels` maps the
    // coordinates submitted from now on to the target's pixels (row 0 at the top). The target is
    // cleared to `clear` when given. Clips do not carry into a target.
    void pushTarget(Texture& target, const Affine& unitsToPixels, std::optional<Color> clear);
    void popTarget();
    int targetDepth() const { return static_cast<int>(targets_.size()) - 1; }

    // --- shaders ---------------------------------------------------------------------------------
    // A program whose fragment stage is `fragmentBody`, which must define
    //   vec4 shade(vec4 base)
    // where base is texture(u_texture, v_uv) * v_color; it may read v_uv, v_color, v_extra,
    // u_texture, u_texture2 and u_params[8]. Made once per name; nullptr (and one log line) when
    // it does not compile.
    const ShaderProgram* shader(const std::string& name, const std::string& fragmentBody);

    const RenderStats& stats() const { return stats_; }
    void resetStats() { stats_ = {}; }
    // While set, every batch sent is also appended to `batches` (null stops).
    void record(std::vector<RecordedBatch>* batches) { recording_ = batches; }
    bool supportsOverlay() const { return advancedBlend_; }

    // --- used by the renderer ----------------------------------------------------------------------
    // Makes the GL objects; false (with one log line) when the context cannot.
    bool initGl();
    void releaseGl();
    // Starts drawing into framebuffer `fbo` of w x h pixels; units map to pixels by `view`.
    void beginFrame(unsigned fbo, int w, int h, const Affine& view);
    void endFrame();

private:
    friend struct ShaderProgram;
    struct Target {
        unsigned fbo;
        int width, height;
        Affine view;            // units -> pixels
        bool flipY;             // true for the window: GL's row 0 is the bottom
        std::size_t clipBase;   // clips below this index belong to outer targets
    };
    struct ProgramVariants;
    void applyState(const DrawState& s);
    void applyBlend(BlendMode b);
    void applyTarget(const Target& t);
    void bindTexture(int unit, const Texture* t);
    // Sends pixels that changed, through texture unit `unit`.
    void upload(Texture& t, int unit);
    void drawStencil(std::size_t clip, bool increment);
    void applyStencilTest();
    const ShaderProgram* programFor(const DrawState& s);
    std::array<float, 9> projection(const Target& t) const;

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    DrawState current_;
    bool haveState_ = false;
    std::vector<Target> targets_;
    // Clip shapes as triangles, all in one array: clip k is clipPoints_[clipStarts_[k] ..].
    std::vector<Vec2> clipPoints_;
    std::vector<std::size_t> clipStarts_;
    std::vector<Vertex> stencilVertices_;
    RenderStats stats_;

    std::unordered_map<std::string, std::unique_ptr<ProgramVariants>> programs_;
    ProgramVariants* defaultProgram_ = nullptr;
    const ShaderProgram* boundProgram_ = nullptr;
    std::shared_ptr<Texture> white_;
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
    unsigned boundTextures_[2] = {0, 0};
    std::uint64_t seenDeletions_ = 0;
    bool glReady_ = false;
    bool advancedBlend_ = false;
    bool overlayWarned_ = false;
    void (*blendBarrier_)() = nullptr;
    std::vector<RecordedBatch>* recording_ = nullptr;
};

struct RendererOptions {
    int pixelWidth = 540, pixelHeight = 960;
    bool headless = false;  // a hidden window of the "offscreen" video driver
    std::string title = "Mini-games";
    int samples = 4;        // multisampling for smooth edges; 0 or 1: none
};

// Draws the runtime's stage each frame (FramePhase::Render), letter-boxed: content units map to
// pixels by the content scale, content (0, 0) at the window's top-left, cleared to black.
class Renderer : public Service {
public:
    // Null, with one log line, when there is no display or no GL ES 3 context.
    static std::unique_ptr<Renderer> create(Runtime& runtime, RendererOptions opts);
    ~Renderer() override;

    void step(double dtMs) override;  // renderOnce, then shows the frame in the window
    void shutdown() override;

    // Draws the stage now; false when the GL context is gone.
    bool renderOnce();
    // Writes the last frame as a PNG; false (with one log line) on failure.
    bool screenshot(const std::string& path);
    // The last frame as RGBA rows, top row first.
    std::vector<std::uint8_t> readPixels();

    SDL_Window* window() const { return window_; }
    RenderContext& context() { return rc_; }
    const RendererOptions& options() const { return opts_; }
    // Stats of the last frame drawn.
    const RenderStats& lastFrameStats() const { return lastStats_; }

private:
    Renderer(Runtime& runtime, RendererOptions opts) : rt_(runtime), opts_(std::move(opts)) {}
    bool open();
    bool makeFramebuffers();
    void close();
    void resolveTo(unsigned fbo);

    Runtime& rt_;
    RendererOptions opts_;
    SDL_Window* window_ = nullptr;
    void* gl_ = nullptr;  // SDL_GLContext
    bool videoInit_ = false;
    bool setDriverHint_ = false;
    unsigned msFbo_ = 0, msColor_ = 0, msStencil_ = 0;
    unsigned resolveFbo_ = 0, resolveColor_ = 0;
    bool drewFrame_ = false;
    RenderContext rc_;
    RenderStats lastStats_;
};

}  // namespace engine
