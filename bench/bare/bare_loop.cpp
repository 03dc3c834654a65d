// The bare process: SDL's offscreen window, a GL ES 3 context, a recorded frame (bare::Frame)
// drawn N times with glFinish after each, and out. Whole-process benchmarks (bench/process.cpp)
// time it and read its peak memory next to the app's.
//
// Usage: bench_bare_loop FRAME-FILE [FRAMES]
#include <SDL.h>

#include <GLES3/gl3.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "BareGl.hpp"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FRAME-FILE [FRAMES]\n", argv[0]);
        return 2;
    }
    const auto frame = bare::readFrame(argv[1]);
    if (!frame) {
        std::fprintf(stderr, "bench_bare_loop: cannot read the frame %s\n", argv[1]);
        return 2;
    }
    const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bench_bare_loop: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, frame->width, frame->height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext gl = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!gl) {
        std::fprintf(stderr, "bench_bare_loop: no GL ES 3 context: %s\n", SDL_GetError());
        return 1;
    }
    int code = 0;
    {
        bare::Loop loop(*frame);
        if (!loop.ready()) code = 1;
        for (int i = 0; i < frames && code == 0; ++i) {
            loop.draw();
            glFinish();
        }
    }
    SDL_GL_DeleteContext(gl);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return code;
}
