// The batcher: triangles with an equal DrawState go into one draw call; clips are stencil
// levels; render targets are framebuffers over textures.
#include <GLES3/gl3.h>
#include <GLES2/gl2ext.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "GpuTextures.hpp"
#include "engine/Log.hpp"
#include "engine/Render.hpp"
#include "engine/Texture.hpp"

namespace engine {

// A linked program with its uniform locations. `projectionStamp` holds the g_targetStamp for which
// its projection was last set; it is mutable because applyState updates it through a const
// pointer. An `id` of 0 means that the build failed or has not happened.
struct ShaderProgram {
    GLuint id = 0;
    GLint projection = -1, params = -1;
    mutable std::uint64_t projectionStamp = 0;
    RenderContext::ProgramVariants* family = nullptr;
};

// Both builds of one fragment body. The programs point back here through `family`, so an instance
// must keep its address; programs_ therefore holds it by unique_ptr.
struct RenderContext::ProgramVariants {
    std::string body;
    ShaderProgram normal;   // the identity DrawState::shader points to
    ShaderProgram overlay;  // the same with the overlay blend equation, made on first need
    // Remembers a failed build, so that programFor does not compile and log again at every draw.
    bool overlayFailed = false;
};

namespace {

// The attribute locations must match the glVertexAttribPointer calls in initGl. Positions arrive
// in content units and u_projection takes them straight to clip space.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_extra;
uniform mat3 u_projection;
out vec2 v_uv;
out vec4 v_color;
out vec2 v_extra;
void main() {
    vec3 p = u_projection * vec3(a_position, 1.0);
    gl_Position = vec4(p.xy, 0.0, 1.0);
    v_uv = a_uv;
    v_color = a_color;
    v_extra = a_extra;
}
)";

constexpr const char* kDefaultBody = "vec4 shade(vec4 base) { return base; }\n";

// `body` must define `vec4 shade(vec4 base)`, which main() calls with the texel times the vertex
// colour. GLSL fixes the order of the head: the version line comes first, and the extension line
// must come before any other code.
std::string fragmentSource(const std::string& body, bool overlay) {
    std::string s = "#version 300 es\n";
    if (overlay) s += "#extension GL_KHR_blend_equation_advanced : require\n";
    s += "precision highp float;\n"
         "in vec2 v_uv;\nin vec4 v_color;\nin vec2 v_extra;\n"
         "uniform sampler2D u_texture;\nuniform sampler2D u_texture2;\nuniform vec4 u_params[8];\n";
    if (overlay) s += "layout(blend_support_overlay) out;\n";
    s += "layout(location = 0) out vec4 o_color;\n";
    s += body;
    s += "\nvoid main() { o_color = shade(texture(u_texture, v_uv) * v_color); }\n";
    return s;
}

// True when the shader or program `id` reached `status`; else its log goes to `error`.
template <class GetStatus, class GetLog>
bool succeeded(GLuint id, GLenum status, GetStatus getStatus, GetLog getLog, std::string& error) {
    GLint ok = 0;
    getStatus(id, status, &ok);
    if (ok) return true;
    char log[512] = {};
    getLog(id, sizeof log, nullptr, log);
    error = log;
    return false;
}

// Returns 0 on failure, with the compiler's log in `error`; the failed shader object is deleted
// here.
GLuint compileStage(GLenum kind, const std::string& source, std::string& error) {
    GLuint sh = glCreateShader(kind);
    const char* src = source.c_str();
    glShaderSource(sh, 1, &src, nullptr);
    glCompileShader(sh);
    if (succeeded(sh, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, error)) return sh;
    glDeleteShader(sh);
    return 0;
}

// `p` gets its id only after a successful link, so a failed build leaves it at 0. A successful one
// leaves the new program in use, which is why callers reset boundProgram_ afterwards.
bool buildProgram(ShaderProgram& p, const std::string& body, bool overlay, std::string& error) {
    GLuint vs = compileStage(GL_VERTEX_SHADER, kVertexShader, error);
    if (!vs) return false;
    GLuint fs = compileStage(GL_FRAGMENT_SHADER, fragmentSource(body, overlay), error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    GLuint id = glCreateProgram();
    glAttachShader(id, vs);
    glAttachShader(id, fs);
    glLinkProgram(id);
    // A shader that is still attached is only marked here and goes away with its program, so both
    // can be released whether or not the link worked.
    glDeleteShader(vs);
    glDeleteShader(fs);
    if (!succeeded(id, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, error)) {
        glDeleteProgram(id);
        return false;
    }
    p.id = id;
    p.projection = glGetUniformLocation(id, "u_projection");
    p.params = glGetUniformLocation(id, "u_params");
    glUseProgram(id);
    // The sampler units are set once for the program's life: 0 and 1 are the units that applyState
    // passes to bindTexture.
    glUniform1i(glGetUniformLocation(id, "u_texture"), 0);
    glUniform1i(glGetUniformLocation(id, "u_texture2"), 1);
    return true;
}

std::string firstLine(const std::string& s) {
    const auto nl = s.find('\n');
    return nl == std::string::npos ? s : s.substr(0, nl);
}

bool hasExtension(const char* name) {
    GLint n = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &n);
    for (GLint i = 0; i < n; ++i) {
        const char* e = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i));
        if (e && std::strcmp(e, name) == 0) return true;
    }
    return false;
}

// Goes up at each applyTarget. Uniforms belong to a program, so after a change of target each
// program needs the new projection once; comparing stamps finds those that lack it. It starts at 1
// so that a new program, with stamp 0, counts as out of date.
std::uint64_t g_targetStamp = 1;

}  // namespace

RenderContext::RenderContext() = default;
RenderContext::~RenderContext() = default;

// --- set-up ----------------------------------------------------------------------------------------

bool RenderContext::initGl() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    // The vertex array object records the attribute layout and the index buffer, so submit() need
    // not describe them again.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    // The packed colour is read as four bytes scaled to 0..1, in the order in which packColor lays
    // them out on a little-endian machine.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, ex)));

    advancedBlend_ = hasExtension("GL_KHR_blend_equation_advanced");
    blendBarrier_ = nullptr;
    // Without the coherent extension, overlapping overlay draws need a barrier between them;
    // applyState calls it when this pointer is set.
    if (advancedBlend_ && !hasExtension("GL_KHR_blend_equation_advanced_coherent"))
        blendBarrier_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glBlendBarrierKHR"));

    // Must be set before the default shader is asked for, because shader() builds nothing while it
    // is false. It is taken back if that build fails.
    glReady_ = true;
    defaultProgram_ = nullptr;
    boundProgram_ = nullptr;
    boundTextures_[0] = boundTextures_[1] = 0;
    const ShaderProgram* def = shader("default", kDefaultBody);
    if (!def) {
        glReady_ = false;
        return false;
    }
    defaultProgram_ = programs_["default"].get();
    // Draws without a texture sample this pixel instead: multiplying by 1 leaves the vertex colour
    // as it is, so one shader serves both cases.
    std::vector<std::uint8_t> whitePixel = {255, 255, 255, 255};
    white_ = Texture::fromPixels(1, 1, std::move(whitePixel), "white");
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    return true;
}

// Needs the context that made these objects to be current. Program pointers handed out by shader()
// dangle afterwards, so users must ask for them again after the next initGl.
void RenderContext::releaseGl() {
    if (!glReady_) return;
    for (auto& [name, v] : programs_) {
        if (v->normal.id) glDeleteProgram(v->normal.id);
        if (v->overlay.id) glDeleteProgram(v->overlay.id);
    }
    programs_.clear();
    defaultProgram_ = nullptr;
    boundProgram_ = nullptr;
    boundTextures_[0] = boundTextures_[1] = 0;
    if (white_) gpu::release(*white_);
    white_.reset();
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteVertexArrays(1, &vao_);
    vao_ = vbo_ = ibo_ = 0;
    glReady_ = false;
    // The next frame must be drawn in full, as nothing of this one can be relied on in a new
    // context.
    shownValid_ = false;
}

const ShaderProgram* RenderContext::shader(const std::string& name, const std::string& fragmentBody) {
    // The name alone is the key: a second call with another body returns the first program.
    // Failures are stored as well, so a broken shader is compiled and logged once and then gives
    // null.
    if (auto it = programs_.find(name); it != programs_.end()) return it->second->normal.id ? &it->second->normal : nullptr;
    // Nothing is stored in this case, so the same call can succeed once GL is up.
    if (!glReady_) return nullptr;
    auto v = std::make_unique<ProgramVariants>();
    v->body = fragmentBody;
    v->normal.family = v->overlay.family = v.get();
    std::string error;
    if (!buildProgram(v->normal, fragmentBody, false, error)) logLine("render: shader " + name + " does not compile: " + firstLine(error));
    // buildProgram calls glUseProgram behind the cache's back; without the reset, applyState could
    // skip a switch it needs.
    boundProgram_ = nullptr;
    const ShaderProgram* made = v->normal.id ? &v->normal : nullptr;
    programs_.emplace(name, std::move(v));
    return made;
}

// Picks the build for a draw. The overlay variant is compiled on the first overlay draw of its
// family, so shaders that are never drawn that way do not pay for it.
const ShaderProgram* RenderContext::programFor(const DrawState& s) {
    ProgramVariants* family = s.shader ? s.shader->family : defaultProgram_;
    if (s.blend != BlendMode::Overlay || !advancedBlend_ || family->overlayFailed) return &family->normal;
    if (!family->overlay.id) {
        std::string error;
        if (!buildProgram(family->overlay, family->body, true, error)) {
            family->overlayFailed = true;
            logLine("render: overlay blend unavailable: " + firstLine(error));
            return &family->normal;
        }
        boundProgram_ = nullptr;
    }
    return &family->overlay;
}

// --- frames and targets ------------------------------------------------------------------------

namespace {

bool sameAffine(const Affine& x, const Affine& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

std::uint64_t versionOf(const Texture* t) { return t ? t->version() : 0; }

// True when the texture's pixels are on the GPU of the current context as they are now.
bool resident(const Texture* t) {
    // A null texture needs no upload of its own, since bindTexture puts the white pixel in its
    // place.
    if (!t) return true;
    const auto& g = const_cast<Texture*>(t)->gpu();
    return g.texture != 0 && g.context == gpu::activeContext() && !g.stale;
}

template <class T>
bool sameBytes(const std::vector<T>& x, const std::vector<T>& y) {
    // The empty case is split off because data() may be null there, which memcmp must not be
    // given.
    return x.size() == y.size() && (x.empty() || std::memcmp(x.data(), y.data(), x.size() * sizeof(T)) == 0);
}

}  // namespace

bool RenderContext::Command::operator==(const Command& o) const {
    // Compares what is drawn and from which ranges, not the vertices themselves; changedBox looks
    // at those separately. Texture versions are included, so new pixels in the same texture make
    // the commands differ. The state matters only for draws, the one kind that fills it in.
    return kind == o.kind && first == o.first && count == o.count && vertexFirst == o.vertexFirst &&
           vertexCount == o.vertexCount && stencil == o.stencil && clipsAfter == o.clipsAfter &&
           versions[0] == o.versions[0] && versions[1] == o.versions[1] && target == o.target &&
           sameAffine(view, o.view) && clear == o.clear && (kind != Kind::Draw || state == o.state);
}

// Starts recording: until endFrame, calls only append to frame_ and issue no GL commands. The
// screen is the bottom entry of targets_, with its rows flipped and its clips counted from 0.
void RenderContext::beginFrame(unsigned fbo, int w, int h, const Affine& view) {
    frame_.screen = Target{fbo, w, h, view, true, 0, nullptr};
    frame_.commands.clear();
    frame_.vertices.clear();
    frame_.indices.clear();
    targets_.clear();
    targets_.push_back(frame_.screen);
    clipStarts_.clear();
    clipEnds_.clear();
    haveState_ = false;
    batchStart_ = 0;
    stats_ = {};
    stats_.targetSwitches = 1;
}

// Ends recording and sends the frame only if it differs from the one shown. False means that
// nothing was drawn, either because GL is not ready or because no pixel can have changed.
bool RenderContext::endFrame() {
    // The last batch becomes a command only here; it must be closed before targets are popped and
    // frames compared.
    closeBatch();
    if (targets_.size() > 1) logLine("render: a render target was left pushed at the end of the frame");
    while (targets_.size() > 1) popTarget();
    if (!clipStarts_.empty()) logLine("render: a clip was left pushed at the end of the frame");
    // Leftover clips need no matching commands, as submit() clears the stencil at the start of
    // each frame.
    clipStarts_.clear();
    clipEnds_.clear();
    if (!glReady_) return false;
    const std::optional<PixelBox> box = changedBox();
    if (box && box->area() == 0) return false;
    submit(box);
    stats_.submitted = true;
    stats_.redrawnPixels = box ? box->area() : static_cast<long>(frame_.screen.width) * frame_.screen.height;
    std::swap(frame_, shown_);  // keeps both frames' capacity: a steady frame allocates nothing
    shownValid_ = true;
    return true;
}

// Compared with the frame on screen: when every command is the same and only the vertices of
// some batches differ, what can look different is inside the box around those vertices, where
// they were and where they are. Anything else (a state, a picture, a clip, a target, the
// number of things drawn) may change any pixel.
std::optional<RenderContext::PixelBox> RenderContext::changedBox() const {
    // Three outcomes: no value means redraw everything, an empty box means the frames are equal,
    // and any other box limits the redraw. The cheap whole-frame checks come first, and they also
    // ensure that both vertex lists have the same length before they are indexed alike.
    const Frame& now = frame_;
    const Frame& before = shown_;
    if (!shownValid_ || needsUpload()) return std::nullopt;
    const bool sameScreen = now.screen.fbo == before.screen.fbo && now.screen.width == before.screen.width &&
                            now.screen.height == before.screen.height && sameAffine(now.screen.view, before.screen.view);
    if (!sameScreen || !(now.commands == before.commands) || !sameBytes(now.indices, before.indices) ||
        now.vertices.size() != before.vertices.size())
        return std::nullopt;
    Bounds moved;
    for (const Command& c : now.commands) {
        if (c.kind == Command::Kind::PushTarget) return std::nullopt;  // positions there are not the screen's
        const bool draw = c.kind == Command::Kind::Draw;
        // Draws keep index positions in `first` and `count` and their vertices in separate fields;
        // clips have no indices and use `first` and `count` for vertices.
        const std::uint32_t first = draw ? c.vertexFirst : c.first, count = draw ? c.vertexCount : c.count;
        if (c.kind == Command::Kind::PopTarget || count == 0 ||
            std::memcmp(&now.vertices[first], &before.vertices[first], count * sizeof(Vertex)) == 0)
            continue;
        if (!draw) return std::nullopt;  // a clip that changed changes everything inside it
        addChangedTriangles(c, moved);
    }
    if (!moved.valid) return PixelBox{};
    return pixelBoxOf(moved);
}

// Every triangle of the batch with a vertex that differs, where it was and where it is.
void RenderContext::addChangedTriangles(const Command& c, Bounds& out) const {
    const auto& now = frame_.vertices;
    const auto& before = shown_.vertices;
    const auto differs = [&](std::uint32_t v) { return std::memcmp(&now[v], &before[v], sizeof(Vertex)) != 0; };
    // Both frames have equal indices at this point, so one index list serves for the old and the
    // new vertices. A triangle counts whole even if one corner moved, because its entire area may
    // look different.
    for (std::uint32_t i = c.first; i + 2 < c.first + c.count; i += 3) {
        const std::uint32_t* tri = &frame_.indices[i];
        if (!differs(tri[0]) && !differs(tri[1]) && !differs(tri[2])) continue;
        for (int k = 0; k < 3; ++k) {
            out.add(now[tri[k]].x, now[tri[k]].y);
            out.add(before[tri[k]].x, before[tri[k]].y);
        }
    }
}

// The screen's pixels under a box of content units, with a margin for filtering and the
// half-covered pixels at its edges.
RenderContext::PixelBox RenderContext::pixelBoxOf(Bounds units) const {
    constexpr double kMargin = 2;
    const Target& s = frame_.screen;
    Bounds px;
    // All four corners are mapped, since a view that rotates can make any of them the outermost.
    for (const Vec2 corner : {Vec2{units.xMin, units.yMin}, Vec2{units.xMax, units.yMin}, Vec2{units.xMin, units.yMax},
                              Vec2{units.xMax, units.yMax}})
        px.add(s.view.apply(corner.x, corner.y).x, s.view.apply(corner.x, corner.y).y);
    const auto clampTo = [](double v, int hi) { return std::clamp(static_cast<int>(v), 0, hi); };
    const int left = clampTo(std::floor(px.xMin - kMargin), s.width), right = clampTo(std::ceil(px.xMax + kMargin), s.width);
    const int top = clampTo(std::floor(px.yMin - kMargin), s.height), bottom = clampTo(std::ceil(px.yMax + kMargin), s.height);
    // GL's rows count from the bottom.
    return PixelBox{left, s.height - bottom, right, s.height - top};
}

// Makes the next endFrame draw everything, for when the screen no longer shows what was last
// submitted.
void RenderContext::forgetLastFrame() { shownValid_ = false; }

// A picture that is not on the GPU as it is now (new, changed, or its context gone) changes the
// frame even when every command and vertex is as before.
bool RenderContext::needsUpload() const {
    for (const Command& c : frame_.commands) {
        if (c.kind == Command::Kind::Draw && !(resident(c.state.texture) && resident(c.state.texture2))) return true;
        if (c.kind == Command::Kind::PushTarget && !resident(c.target)) return true;
    }
    return false;
}

void RenderContext::applyTarget(const Target& t) {
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glViewport(0, 0, t.width, t.height);
    // Marks the projection of every program as out of date, since size, view or flip may have
    // changed.
    ++g_targetStamp;
}

std::array<float, 9> RenderContext::projection(const Target& t) const {
    // units -> pixels (view), then pixels -> clip space; the window's row 0 is at the bottom.
    const double sy = t.flipY ? -2.0 / t.height : 2.0 / t.height;
    // For a flipped 800 x 600 target, pixel (0, 0) goes to (-1, 1) and (800, 600) to (1, -1).
    // Without the flip, (0, 0) goes to (-1, -1).
    const Affine toClip{2.0 / t.width, 0, 0, sy, -1, t.flipY ? 1.0 : -1.0};
    const Affine m = toClip * t.view;
    // GL takes matrices column by column, so each group of three is one column and the translation
    // comes last.
    return {static_cast<float>(m.a), static_cast<float>(m.b), 0, static_cast<float>(m.c), static_cast<float>(m.d), 0,
            static_cast<float>(m.tx), static_cast<float>(m.ty), 1};
}

// Only records the switch. The command keeps a plain pointer, so the texture must live until
// endFrame has submitted the frame. An empty `clear` keeps the colours the texture already has.
void RenderContext::pushTarget(Texture& target, const Affine& unitsToPixels, std::optional<Color> clear) {
    closeBatch();
    // The framebuffer is 0 for now, because submitTargetPush finds or makes the real one. The
    // current clip count becomes the new base, so clips set outside do not cut drawing inside the
    // target.
    targets_.push_back(Target{0, target.pixelWidth(), target.pixelHeight(), unitsToPixels, false, clipStarts_.size(),
                              &target});
    Command c;
    c.kind = Command::Kind::PushTarget;
    c.target = &target;
    c.view = unitsToPixels;
    c.clear = clear;
    c.versions[0] = target.version();
    frame_.commands.push_back(c);
    ++stats_.targetSwitches;
}

void RenderContext::popTarget() {
    if (targets_.size() <= 1) {
        logLine("render: popTarget with no target pushed");
        return;
    }
    closeBatch();
    const std::size_t base = targets_.back().clipBase;
    // Clips still open in this target are dropped without commands: its stencil is cleared at the
    // next push, and the target below has a stencil of its own.
    if (clipStarts_.size() > base) {
        clipStarts_.resize(base);
        clipEnds_.resize(base);
    }
    targets_.pop_back();
    Command c;
    c.kind = Command::Kind::PopTarget;
    // Tells submit() which stencil level to test again in the target below, whose clips are still
    // in force.
    c.clipsAfter = clipDepth();
    frame_.commands.push_back(c);
    ++stats_.targetSwitches;
}

// --- clips ------------------------------------------------------------------------------------------

Affine RenderContext::unitsToFragCoord() const {
    if (targets_.empty()) return {};
    const Target& t = targets_.back();
    // The window's row 0 is at the bottom of the frame; a texture target's is at the top.
    return t.flipY ? Affine{1, 0, 0, -1, 0, static_cast<double>(t.height)} * t.view : t.view;
}

// Counts the clips of the current target alone, which is also the stencil level its drawing has to
// match.
int RenderContext::clipDepth() const {
    const std::size_t base = targets_.empty() ? 0 : targets_.back().clipBase;
    return static_cast<int>(clipStarts_.size() - base);
}

// The corners are mapped one by one, so a rotated or skewed box clips to its true outline and not
// to an upright rectangle.
void RenderContext::pushClipRect(const Affine& m, const Bounds& box) {
    const Vec2 a = m.apply(box.xMin, box.yMin), b = m.apply(box.xMax, box.yMin);
    const Vec2 c = m.apply(box.xMax, box.yMax), d = m.apply(box.xMin, box.yMax);
    const Vec2 tris[6] = {a, b, c, a, c, d};
    pushClipTriangles(tris, 6);
}

void RenderContext::pushClipTriangles(const Vec2* triangles, std::size_t count) {
    // The open batch was meant for the old clip and must be recorded before the clip command.
    closeBatch();
    clipStarts_.push_back(static_cast<std::uint32_t>(frame_.vertices.size()));
    // Clip shapes share the frame's vertex list but use no indices; submitStencil draws them
    // straight from it.
    for (std::size_t i = 0; i < count; ++i)
        frame_.vertices.push_back({static_cast<float>(triangles[i].x), static_cast<float>(triangles[i].y), 0, 0, 0, 0, 0});
    clipEnds_.push_back(static_cast<std::uint32_t>(frame_.vertices.size()));
    recordClip(Command::Kind::PushClip, clipStarts_.size() - 1);
}

void RenderContext::popClip() {
    if (clipDepth() == 0) {
        logLine("render: popClip with no clip pushed");
        return;
    }
    closeBatch();
    // Recorded before the entries are popped, because the same triangles are drawn again to lower
    // the stencil.
    recordClip(Command::Kind::PopClip, clipStarts_.size() - 1);
    clipStarts_.pop_back();
    clipEnds_.pop_back();
}

void RenderContext::recordClip(Command::Kind kind, std::size_t clip) {
    // Inside the clips below this one the stencil holds their depth: pushing moves the inside of
    // this shape one level up, popping moves it back (overlapping triangles change it once).
    const int below = static_cast<int>(clip - targets_.back().clipBase);
    Command c;
    c.kind = kind;
    c.first = clipStarts_[clip];
    c.count = clipEnds_[clip] - clipStarts_[clip];
    c.stencil = kind == Command::Kind::PushClip ? below : below + 1;
    c.clipsAfter = kind == Command::Kind::PushClip ? below + 1 : below;
    frame_.commands.push_back(c);
    // An empty clip shape draws nothing, so it is not counted. Its level is still entered, and as
    // no pixel reaches it, everything inside stays hidden.
    if (c.count > 0) ++stats_.drawCalls, ++stats_.stateChanges;
}

void RenderContext::applyStencilTest(int depth) {
    if (depth == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    // Only pixels inside all open clips have been raised to exactly this level.
    glStencilFunc(GL_EQUAL, depth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

// --- batching ------------------------------------------------------------------------------------

std::uint32_t RenderContext::packColor(const Color& c, float alpha) {
    const float a = std::clamp(c.a * alpha, 0.f, 1.f);
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    // Colours are premultiplied, with red in the lowest byte. Colour (1, 0.5, 0, 1) at alpha 0.5
    // gives the bytes 128, 64, 0, 128, packed as 0x80004080.
    return byte(c.r * a) | byte(c.g * a) << 8 | byte(c.b * a) << 16 | byte(a) << 24;
}

// The larger of the lengths that the two unit axes have in pixels: a scale of 2 across and 3 down
// gives 3. With no target pushed, `m` alone counts.
double RenderContext::pixelsPerUnit(const Affine& m) const {
    const Affine v = targets_.empty() ? m : targets_.back().view * m;
    return std::max(std::hypot(v.a, v.b), std::hypot(v.c, v.d));
}

// True only if all four corners lie beyond the same edge. A box that misses the target diagonally
// may still give false, which costs a draw but never loses a visible one.
bool RenderContext::isOffTarget(const Affine& m, const Bounds& box) const {
    if (targets_.empty()) return false;
    const Target& t = targets_.back();
    const Affine v = t.view * m;
    const Vec2 corners[4] = {v.apply(box.xMin, box.yMin), v.apply(box.xMax, box.yMin), v.apply(box.xMax, box.yMax),
                             v.apply(box.xMin, box.yMax)};
    auto all = [&](auto outside) { return std::all_of(std::begin(corners), std::end(corners), outside); };
    return all([](Vec2 p) { return p.x <= 0; }) || all([](Vec2 p) { return p.y <= 0; }) ||
           all([&](Vec2 p) { return p.x >= t.width; }) || all([&](Vec2 p) { return p.y >= t.height; });
}

// Makes room in the frame's lists for the caller to fill. The pointers hold only until the next
// call that adds vertices or indices, as growing the vectors may move them. Indices count from the
// start of the frame, so the caller must add `base` to its own.
RenderContext::Triangles RenderContext::reserve(const DrawState& state, int vertexCount, int indexCount) {
    // An equal state extends the open batch; a different one ends it and begins another.
    if (!haveState_ || !(state == current_)) {
        closeBatch();
        current_ = state;
        haveState_ = true;
    }
    auto& vertices = frame_.vertices;
    auto& indices = frame_.indices;
    const std::size_t v0 = vertices.size(), i0 = indices.size();
    // Taken with the first triangles and not when the last batch closed, since clip vertices may
    // have been added in between.
    if (i0 == batchStart_) batchVertexStart_ = v0;  // the batch's first triangles
    vertices.resize(v0 + static_cast<std::size_t>(vertexCount));
    indices.resize(i0 + static_cast<std::size_t>(indexCount));
    stats_.vertices += vertexCount;
    return {vertices.data() + v0, indices.data() + i0, static_cast<std::uint32_t>(v0)};
}

void RenderContext::quad(const DrawState& state, const Affine& m, float x0, float y0, float x1, float y1,
                         float u0, float v0, float u1, float v1, std::uint32_t color) {
    Triangles t = reserve(state, 4, 6);
    const auto corner = [&](float x, float y) { return m.apply(x, y); };
    const Vec2 p[4] = {corner(x0, y0), corner(x1, y0), corner(x1, y1), corner(x0, y1)};
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    // The extra coordinates run from 0 to 1 across the quad, whatever part of the texture the uv
    // values select.
    const float es[4] = {0, 1, 1, 0}, fs[4] = {0, 0, 1, 1};
    for (int k = 0; k < 4; ++k)
        t.vertices[k] = {static_cast<float>(p[k].x), static_cast<float>(p[k].y), us[k], vs[k], color, es[k], fs[k]};
    const std::uint32_t b = t.base;
    const std::uint32_t idx[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
    std::memcpy(t.indices, idx, sizeof idx);
}

void RenderContext::flush() { closeBatch(); }

// Turns the triangles since batchStart_ into one draw command; with none it does nothing, so
// calling it too often is harmless. With batchStart_ at 12 and 30 indices, it records first = 12
// and count = 18, six triangles. The state stays current, so the same state can go on in a new
// batch.
void RenderContext::closeBatch() {
    const std::size_t end = frame_.indices.size();
    if (haveState_ && end > batchStart_) {
        Command c;
        c.kind = Command::Kind::Draw;
        c.first = static_cast<std::uint32_t>(batchStart_);
        c.count = static_cast<std::uint32_t>(end - batchStart_);
        c.vertexFirst = static_cast<std::uint32_t>(batchVertexStart_);
        c.vertexCount = static_cast<std::uint32_t>(frame_.vertices.size() - batchVertexStart_);
        c.state = current_;
        // The versions are noted at recording time, so that a later change to the pixels shows up
        // when frames are compared.
        c.versions[0] = versionOf(current_.texture);
        c.versions[1] = versionOf(current_.texture2);
        frame_.commands.push_back(c);
        ++stats_.drawCalls, ++stats_.stateChanges;
        stats_.indices += static_cast<int>(c.count);
        if (recording_) recordBatch(c);
    }
    batchStart_ = end;
}

// The batch as a benchmark replays it: its own vertices, and indices counted from the first.
void RenderContext::recordBatch(const Command& c) {
    RecordedBatch b{c.state, targets_.back().view, targets_.size() == 1, {}, {}};
    b.vertices.assign(frame_.vertices.begin() + c.vertexFirst, frame_.vertices.begin() + c.vertexFirst + c.vertexCount);
    b.indices.reserve(c.count);
    // With vertexFirst = 100, index 103 becomes 3, so the copy no longer depends on the rest of
    // the frame.
    for (std::uint32_t i = c.first; i < c.first + c.count; ++i) b.indices.push_back(frame_.indices[i] - c.vertexFirst);
    recording_->push_back(std::move(b));
}

// --- sending a frame to GL ---------------------------------------------------------------------------

void RenderContext::submit(const std::optional<PixelBox>& box) {
    const Frame& f = frame_;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(f.vertices.size() * sizeof(Vertex)), f.vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(f.indices.size() * sizeof(std::uint32_t)),
                 f.indices.data(), GL_STREAM_DRAW);
    submitTargets_.clear();
    submitTargets_.push_back(f.screen);
    applyTarget(f.screen);
    // The whole frame again, but only inside the box: the clear and every draw are cut to it.
    if (box) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(box->x0, box->y0, box->x1 - box->x0, box->y1 - box->y0);
    }
    // glClear obeys the stencil mask, so all bits must be writable first.
    glStencilMask(0xFF);
    glClearColor(0, 0, 0, 1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    applyStencilTest(0);
    for (const Command& c : f.commands) {
        switch (c.kind) {
            case Command::Kind::Draw:
                applyState(c.state, submitTargets_.back());
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.count), GL_UNSIGNED_INT,
                               reinterpret_cast<const void*>(static_cast<std::uintptr_t>(c.first) * sizeof(std::uint32_t)));
                break;
            case Command::Kind::PushClip:
            case Command::Kind::PopClip:
                // The stencil has to be changed before the test moves to the new level, as
                // submitStencil sets a test of its own.
                submitStencil(c, submitTargets_.back());
                applyStencilTest(c.clipsAfter);
                break;
            case Command::Kind::PushTarget: submitTargetPush(c, submitTargets_); break;
            case Command::Kind::PopTarget:
                submitTargets_.pop_back();
                applyTarget(submitTargets_.back());
                applyStencilTest(c.clipsAfter);
                break;
        }
    }
    applyStencilTest(0);
    glDisable(GL_SCISSOR_TEST);
}

void RenderContext::submitTargetPush(const Command& c, std::vector<Target>& stack) {
    Texture& target = *c.target;
    // Comes first because the texture must exist before it is attached. If the context has
    // changed, it also resets the GPU record, so the framebuffer is made anew below.
    upload(target, 0);
    auto& g = target.gpu();
    if (!g.framebuffer) {
        glGenFramebuffers(1, &g.framebuffer);
        // A target needs its own stencil buffer for the clips inside it, of the same size as the
        // texture.
        glGenRenderbuffers(1, &g.stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, g.stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, target.pixelWidth(), target.pixelHeight());
        glBindFramebuffer(GL_FRAMEBUFFER, g.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g.texture, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, g.stencil);
    }
    stack.push_back(Target{g.framebuffer, target.pixelWidth(), target.pixelHeight(), c.view, false, 0, &target});
    applyTarget(stack.back());
    glStencilMask(0xFF);
    glClearStencil(0);
    GLbitfield bits = GL_STENCIL_BUFFER_BIT;
    if (c.clear) {
        const Color& k = *c.clear;
        // The clear colour is premultiplied like everything drawn: red at alpha 0.5 clears to
        // (0.5, 0, 0, 0.5).
        glClearColor(k.r * k.a, k.g * k.a, k.b * k.a, k.a);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    glClear(bits);
    applyStencilTest(0);
}

void RenderContext::submitStencil(const Command& c, const Target& t) {
    // There is nothing to raise or lower; submit() still sets the test for the new level.
    if (c.count == 0) return;
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    glStencilFunc(GL_EQUAL, c.stencil, 0xFF);
    // A pixel that has been changed no longer equals the tested level, so a second triangle over
    // it has no effect.
    glStencilOp(GL_KEEP, GL_KEEP, c.kind == Command::Kind::PushClip ? GL_INCR : GL_DECR);
    // The shape must mark the stencil without showing, so colour writes are off during the draw
    // and must come back on after it.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    applyState(DrawState{}, t);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(c.first), static_cast<GLsizei>(c.count));
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void RenderContext::applyState(const DrawState& s, const Target& t) {
    const ShaderProgram* p = programFor(s);
    // The program must be in use before the uniforms below are set, since glUniform calls write to
    // the current program.
    if (p != boundProgram_) {
        glUseProgram(p->id);
        boundProgram_ = p;
    }
    if (p->projectionStamp != g_targetStamp) {
        const auto m = projection(t);
        glUniformMatrix3fv(p->projection, 1, GL_FALSE, m.data());
        p->projectionStamp = g_targetStamp;
    }
    // A draw with the default program has no parameters to pass. Uniforms keep their values, so a
    // custom shader gets its eight vectors again at each draw.
    if (s.shader && p->params >= 0) glUniform4fv(p->params, 8, s.params.data());
    bindTexture(0, s.texture);
    bindTexture(1, s.texture2);
    applyBlend(s.blend);
    if (s.blend == BlendMode::Overlay && advancedBlend_ && blendBarrier_) blendBarrier_();
}

// The factors assume premultiplied colours. Normal gives s + d * (1 - sa), Multiply s * d + d * (1
// - sa), and Screen s + d * (1 - s), so 0.5 over 0.5 screens to 0.75. SourceIn keeps the source
// only where the target already has alpha.
void RenderContext::applyBlend(BlendMode b) {
    GLenum equation = GL_FUNC_ADD;
    GLenum src = GL_ONE, dst = GL_ONE_MINUS_SRC_ALPHA, srcA = GL_ONE, dstA = GL_ONE_MINUS_SRC_ALPHA;
    switch (b) {
        case BlendMode::Normal: break;
        case BlendMode::Add: dst = GL_ONE, dstA = GL_ONE; break;
        case BlendMode::Multiply: src = GL_DST_COLOR; break;
        case BlendMode::Screen: dst = GL_ONE_MINUS_SRC_COLOR; break;
        case BlendMode::SourceIn: src = srcA = GL_DST_ALPHA, dst = dstA = GL_ZERO; break;
        case BlendMode::Overlay:
            if (advancedBlend_) equation = GL_OVERLAY_KHR;
            else if (!overlayWarned_) overlayWarned_ = true, logLine("render: no overlay blend on this GPU; drawing it as normal");
            break;
    }
    glBlendEquation(equation);
    glBlendFuncSeparate(src, dst, srcA, dstA);
}

void RenderContext::upload(Texture& t, int unit) {
    auto& g = t.gpu();
    // Returns without binding when the pixels are already there, so callers must not count on the
    // texture being bound afterwards.
    if (g.context == gpu::activeContext() && g.texture && !g.stale) return;
    // Names from another context mean nothing in this one; they are forgotten, not deleted, as the
    // same numbers may belong to other objects here.
    if (g.context != gpu::activeContext()) g = Texture::Gpu{};
    if (!g.texture) {
        glGenTextures(1, &g.texture);
        g.context = gpu::activeContext();
        gpu::track(t);
    }
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, g.texture);
    // Keeps the cache true to the bind just made, so bindTexture does not repeat it.
    boundTextures_[unit] = g.texture;
    gpu::uploadPixels(t);
    g.stale = false;
}

void RenderContext::bindTexture(int unit, const Texture* t) {
    if (gpu::deletions() != seenDeletions_) {  // a name recorded as bound may now be another texture's
        seenDeletions_ = gpu::deletions();
        boundTextures_[0] = boundTextures_[1] = 0;
    }
    Texture& tex = const_cast<Texture&>(t ? *t : *white_);
    // Has to come before the name is read, because a new texture gets its name in there.
    upload(tex, unit);
    const unsigned name = tex.gpu().texture;
    if (boundTextures_[unit] == name) return;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
    boundTextures_[unit] = name;
}

}  // namespace engine
