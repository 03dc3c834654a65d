/*
 * Saves a recorded frame as text, loads it again, and replays its batches through GL into an
 * offscreen framebuffer. Writer and reader must keep the same field order, as the text carries
 * counts but no field names. Building a Loop links the program, lays out the vertex format, then
 * makes the textures and the framebuffer; draw() later walks the batches in recorded order, since
 * blending makes the result depend on it. The context must be current for all of this, and for the
 * destructor too.
 */
#include "BareGl.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <fstream>

namespace bare {

namespace {

const char* kVertexShader =
    "#version 300 es\n"
    "layout(location=0) in vec2 p; layout(location=1) in vec2 uv; layout(location=2) in vec4 c;\n"
    "uniform mat3 m; out vec2 t; out vec4 k;\n"
    "void main(){ gl_Position = vec4((m * vec3(p, 1.0)).xy, 0.0, 1.0); t = uv; k = c; }\n";
// Texel times vertex colour stays premultiplied when both inputs are, which the blend factors in
// applyBlend count on.
const char* kFragmentShader =
    "#version 300 es\nprecision mediump float; in vec2 t; in vec4 k; uniform sampler2D s; out vec4 o;\n"
    "void main(){ o = texture(s, t) * k; }\n";

GLuint compile(GLenum kind, const char* source) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    return s;
}

// With Multiply the colour is src * dst + dst * (1 - src alpha), so a fully transparent source
// pixel, all zeros, leaves the target as it was. Multiply and Screen set the alpha factors apart
// so that alpha still builds up as in Normal.
void applyBlend(Blend b) {
    switch (b) {
        case Blend::Normal: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        case Blend::Add: glBlendFunc(GL_ONE, GL_ONE); break;
        case Blend::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        case Blend::Screen: glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_COLOR, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        // The old target colour is dropped and the source is scaled by the target's alpha: where
        // that is 0, the result is 0.
        case Blend::SourceIn: glBlendFunc(GL_DST_ALPHA, GL_ZERO); break;
    }
}

// Soft diagonal stripes with some transparency: any pattern will do, as long as it is not one
// colour that a driver could treat specially.
std::vector<std::uint8_t> pattern(int w, int h) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
            // Of every 64 diagonal steps 48 are opaque and 16 half transparent. The colours are
            // multiplied by a to be premultiplied: at x = 48, y = 0, w = 256, a is 128 and red is
            // 47 * 128 / 255 = 23.
            const auto a = static_cast<std::uint8_t>(((x + y) & 63) < 48 ? 255 : 128);
            p[0] = static_cast<std::uint8_t>((x * 255 / std::max(1, w)) * a / 255);
            p[1] = static_cast<std::uint8_t>((y * 255 / std::max(1, h)) * a / 255);
            p[2] = static_cast<std::uint8_t>(((x ^ y) & 255) * a / 255);
            p[3] = a;
        }
    return px;
}

}  // namespace

std::size_t Frame::triangles() const {
    std::size_t n = 0;
    for (const auto& b : batches) n += b.indices.size() / 3;
    return n;
}

bool writeFrame(const Frame& frame, const std::string& path) {
    std::ofstream out(path);
    out << "frame " << frame.width << " " << frame.height << " " << frame.textures.size() << " " << frame.batches.size() << "\n";
    for (const auto& t : frame.textures) out << t.width << " " << t.height << " " << t.levels << "\n";
    for (const auto& b : frame.batches) {
        out << b.texture << " " << static_cast<int>(b.blend) << " " << b.vertices.size() << " " << b.indices.size() << "\n";
        for (const auto& v : b.vertices) out << v.x << " " << v.y << " " << v.u << " " << v.v << " " << v.color << "\n";
        for (auto i : b.indices) out << i << "\n";
    }
    // A file that could not be opened leaves the stream failed, the writes do nothing, and the
    // result is false.
    return static_cast<bool>(out);
}

std::optional<Frame> readFrame(const std::string& path) {
    std::ifstream in(path);
    std::string word;
    std::size_t textures = 0, batches = 0;
    Frame f;
    if (!(in >> word >> f.width >> f.height >> textures >> batches) || word != "frame") return std::nullopt;
    f.textures.resize(textures);
    // The GL name is not part of the file, so it stays 0 and Loop makes a patterned texture for
    // each entry.
    for (auto& t : f.textures) in >> t.width >> t.height >> t.levels;
    f.batches.resize(batches);
    for (auto& b : f.batches) {
        int blend = 0;
        std::size_t nv = 0, ni = 0;
        in >> b.texture >> blend >> nv >> ni;
        // The file holds the enumerator's number, so reordering Blend would change what saved
        // frames mean.
        b.blend = static_cast<Blend>(blend);
        b.vertices.resize(nv);
        for (auto& v : b.vertices) in >> v.x >> v.y >> v.u >> v.v >> v.color;
        b.indices.resize(ni);
        for (auto& i : b.indices) in >> i;
    }
    // A failed read stays failed, so this one test catches a short or malformed file wherever it
    // broke off.
    if (!in) return std::nullopt;
    return f;
}

// Only a reference to the frame is kept, so the frame must outlive the loop.
Loop::Loop(const Frame& frame) : frame_(frame) {
    program_ = glCreateProgram();
    glAttachShader(program_, compile(GL_VERTEX_SHADER, kVertexShader));
    glAttachShader(program_, compile(GL_FRAGMENT_SHADER, kFragmentShader));
    glLinkProgram(program_);
    GLint linked = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    // A shader that did not compile makes the link fail too, so this covers both. The other GL
    // names stay 0, and callers must check ready() before draw().
    if (!linked) {
        glDeleteProgram(program_);
        program_ = 0;
        return;
    }
    projection_ = glGetUniformLocation(program_, "m");
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The index buffer binding is recorded in the bound vertex array, so the array has to be bound
    // first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(8));
    glEnableVertexAttribArray(2);
    // Two floats of position and two of texture coordinates take 16 bytes; the four colour bytes
    // follow, scaled to 0..1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(16));
    glBindVertexArray(0);
    makeTextures();
    makeFramebuffer();
}

void Loop::makeTextures() {
    const std::uint8_t whitePixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, whitePixel);
    // The default filter expects mipmaps, and without them this one-level texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const auto& spec : frame_.textures) {
        // Both vectors grow by one per spec, borrowed or made, so a batch's index fits either.
        owned_.push_back(spec.glName == 0);
        if (spec.glName) {
            textures_.push_back(spec.glName);
            continue;
        }
        GLuint name = 0;
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        for (int k = 0; k < spec.levels; ++k) {
            // The shorter side reaches 0 first: 8x2 at level 2 would be 2x0, and is held at 2x1.
            const int w = std::max(1, spec.width >> k), h = std::max(1, spec.height >> k);
            const auto px = pattern(w, h);  // made level by level and let go: the floor keeps no copy
            glTexImage2D(GL_TEXTURE_2D, k, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, spec.levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        // Without this limit a chain that stops before 1x1 would count as incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, spec.levels - 1);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        textures_.push_back(name);
    }
}

void Loop::makeFramebuffer() {
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, frame_.width, frame_.height);
    glGenRenderbuffers(1, &depthStencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, frame_.width, frame_.height);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Borrowed textures are left alone. GL ignores the name 0, so this also works after a failed link.
Loop::~Loop() {
    for (std::size_t i = 0; i < textures_.size(); ++i)
        if (owned_[i]) glDeleteTextures(1, &textures_[i]);
    glDeleteTextures(1, &white_);
    glDeleteFramebuffers(1, &fbo_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteRenderbuffers(1, &depthStencil_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteVertexArrays(1, &vao_);
    if (program_) glDeleteProgram(program_);
}

void Loop::draw() {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, frame_.width, frame_.height);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DEPTH_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program_);
    const float w = static_cast<float>(frame_.width), h = static_cast<float>(frame_.height);
    // Column by column, mapping pixels to clip space with y flipped: in a 540x960 frame (0, 0)
    // goes to (-1, 1) and (540, 960) to (1, -1).
    const float m[9] = {2.f / w, 0, 0, 0, -2.f / h, 0, -1, 1, 1};
    glUniformMatrix3fv(projection_, 1, GL_FALSE, m);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    for (const auto& b : frame_.batches) {
        // White times the vertex colour is that colour, so untextured batches need no second
        // program.
        glBindTexture(GL_TEXTURE_2D, b.texture >= 0 ? textures_[b.texture] : white_);
        applyBlend(b.blend);
        // Each batch replaces the whole contents of both buffers, so its indices count from its
        // own first vertex.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.vertices.size() * sizeof(Vertex)), b.vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.indices.size() * 4), b.indices.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indices.size()), GL_UNSIGNED_INT, nullptr);
    }
    // Unbound so that later index buffer bindings elsewhere do not change this vertex array.
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace bare
