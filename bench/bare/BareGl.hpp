#pragma once
// The floor the renderer is measured against: a frame of textured triangles drawn with the
// fewest GL calls that can draw it (one program, one vertex buffer, one draw call per batch)
// into a single-sample framebuffer. The frame is one the app drew, recorded batch by batch, so
// the bare loop draws exactly the same triangles from textures of the same sizes. It knows
// nothing of the platform, so that the bare process (bare_loop.cpp) loads no more than SDL and
// GL ES.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bare {

struct Vertex {
    float x, y;  // pixels, (0, 0) at the top left
    float u, v;
    std::uint32_t color;  // premultiplied RGBA8
};

enum class Blend { Normal, Add, Multiply, Screen, SourceIn };

struct Batch {
    int texture = -1;  // index into Frame::textures; -1: plain colour
    Blend blend = Blend::Normal;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

struct TextureSpec {
    int width = 0, height = 0, levels = 1;
    unsigned glName = 0;  // a texture that already exists in the current context, or 0
};

struct Frame {
    int width = 0, height = 0;
    std::vector<TextureSpec> textures;
    std::vector<Batch> batches;
    std::size_t triangles() const;
};

// Plain text: the size, one line per texture, then each batch with its vertices and indices.
bool writeFrame(const Frame& frame, const std::string& path);
std::optional<Frame> readFrame(const std::string& path);

// Draws a frame; needs a current GL ES 3 context. Textures with a GL name are drawn from as
// they are; the others are made here, of their sizes and levels, from a generated pattern.
class Loop {
public:
    explicit Loop(const Frame& frame);
    ~Loop();
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    bool ready() const { return program_ != 0; }
    // One frame into the loop's own framebuffer (not finished: the caller calls glFinish).
    void draw();

private:
    void makeTextures();
    void makeFramebuffer();

    const Frame& frame_;
    std::vector<unsigned> textures_;  // per texture spec; made ones are deleted with the loop
    std::vector<bool> owned_;
    unsigned white_ = 0, program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0;
    unsigned fbo_ = 0, color_ = 0, depthStencil_ = 0;
    int projection_ = -1;
};

}  // namespace bare
