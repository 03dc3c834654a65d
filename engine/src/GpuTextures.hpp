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
// How many textures have been deleted so far: GL may give a deleted texture's name to the next
// texture made, so a record of which name is bound is stale once this changes.
std::uint64_t deletions();
// Sends a texture's pixels (every level) to the GL texture bound on the active unit, with its
// filters, then lets go of the pixels that can be read again from the file.
void uploadPixels(Texture& t);

}  // namespace gpu
}  // namespace engine
