#pragma once
// The signs on buttons: drawn white (or any colour) inside a square, with a soft outline.
#include <string>

#include "art/Canvas.hpp"

namespace assetgen {

enum class Symbol {
    None,
    Play,
    Pause,
    Home,
    Replay,
    Info,
    ArrowLeft,
    ArrowRight,
    ArrowUp,
    ArrowDown,
    ChevronLeft,
    ChevronRight,
    Star,
    Heart,
    MusicOn,
    MusicOff,
    Like,
    Apps,
    Globe,
    OneJump,
    TwoJumps,
    Menu,
};

// Draws the symbol centred in `box` (it keeps its own aspect), in `color`, outlined with
// `line`.
void drawSymbol(cairo_t* cr, Symbol symbol, Box box, const Color& color, const Color& line);

// The symbol a name suggests ("btn-home" -> Home, "button-music-off" -> MusicOff, ...),
// None when nothing fits.
Symbol symbolFromName(const std::string& name);

}  // namespace assetgen
