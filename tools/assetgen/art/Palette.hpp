#pragma once
// The one palette every picture draws from: bright, warm, a little candy-like. Outlines are
// darker shades of the fill (Color::darker), never black.
#include "art/Canvas.hpp"

namespace assetgen::palette {

inline const Color pink = Color::hex(0xFF7EB9);
inline const Color rose = Color::hex(0xFF4F93);
inline const Color purple = Color::hex(0xA368FF);
inline const Color lavender = Color::hex(0xCDB0FF);
inline const Color blue = Color::hex(0x3AA2F5);
inline const Color sky = Color::hex(0x8ED8FF);
inline const Color teal = Color::hex(0x28CDBA);
inline const Color green = Color::hex(0x5ACD4E);
inline const Color lime = Color::hex(0xB5E64A);
inline const Color yellow = Color::hex(0xFFDB3A);
inline const Color gold = Color::hex(0xFFBE1A);
inline const Color orange = Color::hex(0xFF9A2E);
inline const Color red = Color::hex(0xFF5252);
inline const Color coral = Color::hex(0xFF8C7A);
inline const Color brown = Color::hex(0xB8733F);
inline const Color sand = Color::hex(0xF2CC8A);
inline const Color cream = Color::hex(0xFFF5DE);
inline const Color white = Color::hex(0xFFFFFF);
inline const Color snow = Color::hex(0xF4F1FF);
inline const Color grey = Color::hex(0xBDB6CF);
inline const Color slate = Color::hex(0x6C6289);
inline const Color ink = Color::hex(0x3B2A4E);  // eyes, the darkest tone in use
inline const Color night = Color::hex(0x27205A);

// The rainbow of manes, tails and decorations, in order.
inline const Color rainbow[] = {red, orange, yellow, green, blue, purple};

}  // namespace assetgen::palette
