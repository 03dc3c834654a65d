#pragma once
// Which GL context is current, and the textures that hold GL names on it, so that the names
// are deleted while their context still exists and never used on another one.
#include <cstdint>

namespace engine {
class Texture;
namespace gpu {

// The id of the current context; 0 when there is none.
std::uint64_t activeContext();
// A fresh id for a context that has just become current.
std::uint64_t openContext();
// Deletes every GL name made on the current context; call before destroying it.
void closeContext();
// Called by the render context when it gives a texture GL names, and by the texture on release.
void track(Texture& t);
void untrack(Texture& t);
// Deletes the GL names of one texture when they belong to the current context.
void release(Texture& t);

}  // namespace gpu
}  // namespace engine
