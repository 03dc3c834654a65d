#pragma once
// Drawing: the render context that leaves submit triangles to, and the renderer service that
// owns the window and GL context and draws the stage once a frame.
//
// Everything is premultiplied alpha: texture pixels, vertex colours and render targets. Leaves
// submit triangles in content units with a DrawState (texture, blend mode, shader, shader
// parameters); consecutive submissions with an equal state go into one draw call, and a state
// change starts another. Clips (stencil) and render targets (framebuffers) nest as stacks.
//
// A frame is recorded first (batches, clips, targets, the vertices and the pictures' versions)
// and sent to GL at its end only when it differs from the frame sent before: a screen at rest
// costs the walk of its tree and nothing of the rasteriser.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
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

// What a frame is made of. `submitted` is false when it equalled the frame before and nothing
// was sent to GL (the other figures still describe it); `redrawnPixels` is how much of the
// frame was drawn again: all of it, or the box around what changed.
struct RenderStats {
    int drawCalls = 0;
    int vertices = 0;
    int indices = 0;
    int stateChanges = 0;
    int targetSwitches = 0;
    bool submitted = false;
    long redrawnPixels = 0;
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
    // Closes the batch being filled: what follows starts a new draw call.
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
    // Starts recording a frame for framebuffer `fbo` of w x h pixels; units map to pixels by
    // `view`.
    void beginFrame(unsigned fbo, int w, int h, const Affine& view);
    // Ends the frame and sends it to GL unless it equals the frame sent before; when only the
    // vertices of some batches moved, only the box around them (before and after) is drawn
    // again. True when anything was sent.
    bool endFrame();
    // The next frame is sent whatever it holds (the framebuffer's pixels were lost).
    void forgetLastFrame();

private:
    friend struct ShaderProgram;
    // One step of a recorded frame. Draw: the indices [first, first + count) under `state`,
    // which use the vertices [vertexFirst, vertexFirst + vertexCount). Clips: the stencil
    // triangles at vertices [first, first + count), tested against level `stencil`. Targets:
    // the texture drawn into. `clipsAfter` is the clip depth once done.
    struct Command {
        enum class Kind : std::uint8_t { Draw, PushClip, PopClip, PushTarget, PopTarget };
        Kind kind = Kind::Draw;
        std::uint32_t first = 0, count = 0;
        std::uint32_t vertexFirst = 0, vertexCount = 0;
        int stencil = 0, clipsAfter = 0;
        DrawState state;
        std::uint64_t versions[2] = {0, 0};  // of the textures it reads or writes
        Texture* target = nullptr;
        Affine view;
        std::optional<Color> clear;
        bool operator==(const Command& o) const;
    };
    struct Target {
        unsigned fbo;
        int width, height;
        Affine view;            // units -> pixels
        bool flipY;             // true for the window: GL's row 0 is the bottom
        std::size_t clipBase;   // clips below this index belong to outer targets
        Texture* texture;       // null for the frame's own framebuffer
    };
    struct Frame {
        Target screen{};
        std::vector<Command> commands;
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
    };
    // Pixels of the screen target, GL rows (0 at the bottom), [x0, x1) x [y0, y1).
    struct PixelBox {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        long area() const { return static_cast<long>(x1 - x0) * (y1 - y0); }
    };
    struct ProgramVariants;
    void closeBatch();
    bool needsUpload() const;
    // What must be drawn again: nothing, a box, or (nullopt) the whole frame.
    std::optional<PixelBox> changedBox() const;
    void addChangedTriangles(const Command& c, Bounds& out) const;
    PixelBox pixelBoxOf(Bounds units) const;
    void submit(const std::optional<PixelBox>& box);
    void submitTargetPush(const Command& c, std::vector<Target>& stack);
    void submitStencil(const Command& c, const Target& t);
    void applyState(const DrawState& s, const Target& t);
    void applyBlend(BlendMode b);
    void applyTarget(const Target& t);
    void bindTexture(int unit, const Texture* t);
    // Sends pixels that changed, through texture unit `unit`.
    void upload(Texture& t, int unit);
    void recordClip(Command::Kind kind, std::size_t clip);
    void recordBatch(const Command& c);
    void applyStencilTest(int depth);
    const ShaderProgram* programFor(const DrawState& s);
    std::array<float, 9> projection(const Target& t) const;

    Frame frame_;  // being recorded
    Frame shown_;  // the last one sent
    bool shownValid_ = false;
    DrawState current_;
    bool haveState_ = false;
    std::size_t batchStart_ = 0;  // first index of the batch being filled
    std::size_t batchVertexStart_ = 0;
    std::vector<Target> targets_;
    std::vector<Target> submitTargets_;
    // Clips as ranges of stencil triangles in the frame's vertices: clip k starts at
    // clipStarts_[k] and ends at clipEnds_[k].
    std::vector<std::uint32_t> clipStarts_, clipEnds_;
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
    // Multisampling of the frame: 0 or 1 none (the generated pictures carry their own smooth
    // edges, and on a software rasteriser four samples cost about 40% of the CPU).
    int samples = 0;
};

// Where a picture of inner size goes in an outer one: scaled uniformly to fit, centred.
struct Letterbox {
    double scale = 1, x = 0, y = 0, width = 0, height = 0;
};
Letterbox fitInside(int outerWidth, int outerHeight, int innerWidth, int innerHeight);
// The first size of a window for a screen of w x h pixels on a display whose usable area is
// areaWidth x areaHeight: the screen's own size, scaled down uniformly when it does not fit
// (with room left for a title bar).
std::pair<int, int> initialWindowSize(int w, int h, int areaWidth, int areaHeight);

// Draws the runtime's stage each frame (FramePhase::Render): content units map to pixels by the
// content scale, content (0, 0) at the frame's top-left, cleared to black. The frame has the
// screen's pixel size whatever the window's; the window shows it scaled to fit and centred.
class Renderer : public Service {
public:
    // Null, with one log line, when there is no display or no GL ES 3 context.
    static std::unique_ptr<Renderer> create(Runtime& runtime, RendererOptions opts);
    ~Renderer() override;

    // renderOnce, then shows the frame in the window when it changed (or the window needs it)
    void step(double dtMs) override;
    void shutdown() override;

    // Draws the stage now (sending nothing to GL when the frame equals the one before); false
    // when the GL context is gone.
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
    // Frames sent to GL and frames shown in the window since the start.
    long framesSubmitted() const { return submitted_; }
    long framesPresented() const { return presented_; }

private:
    Renderer(Runtime& runtime, RendererOptions opts) : rt_(runtime), opts_(std::move(opts)) {}
    bool open();
    bool openWindow();
    bool makeFramebuffers();
    void reportFragmentPrecision();
    void close();
    void makeCurrent();
    void resolve();
    void present();
    static int watchWindow(void* self, union SDL_Event* e);

    Runtime& rt_;
    RendererOptions opts_;
    SDL_Window* window_ = nullptr;
    void* gl_ = nullptr;  // SDL_GLContext
    bool videoInit_ = false;
    bool setDriverHint_ = false;
    bool watching_ = false;
    // The frame as drawn (multisampled when asked) and as kept: single-sampled, read back and
    // copied to the window.
    unsigned msFbo_ = 0, msColor_ = 0, msStencil_ = 0;
    unsigned frameFbo_ = 0, frameColor_ = 0, frameStencil_ = 0;
    bool drewFrame_ = false;
    bool resolved_ = false;        // the kept frame holds the last one drawn
    bool windowStale_ = true;      // the window must be shown again (new, exposed, resized)
    bool checkedPresent_ = false;  // the first present's GL error was looked at
    long submitted_ = 0, presented_ = 0;
    RenderContext rc_;
    RenderStats lastStats_;
};

}  // namespace engine
