/*
 * Turns a picture file into premultiplied RGBA pixels, preferring a prepared file and falling back
 * to SDL_image. On the fallback path the size is first parsed from the raw PNG or JPEG header and
 * held against the limits, and SDL_image is called only if that passes. Failures travel as text in
 * the result, not as exceptions: `error` means no picture, while `note` can accompany a good one.
 */
#include "PictureDecode.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstring>
#include <fstream>

#include "SurfacePixels.hpp"
#include "engine/Texture.hpp"

namespace engine {

namespace {

// Reads a big-endian number of up to four bytes: 0x02 0x80 gives 2 * 256 + 128 = 640.
std::uint32_t be(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

std::optional<std::array<std::int64_t, 2>> pngSize(std::ifstream& in) {
    // The 24 bytes cover the signature (0-7), the first chunk's length and type (8-15), and the
    // width and height (16-23).
    std::array<unsigned char, 24> h{};
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(h.data()), h.size())) return std::nullopt;
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(h.data(), kSignature, 8) != 0 || std::memcmp(&h[12], "IHDR", 4) != 0) return std::nullopt;
    return std::array<std::int64_t, 2>{be(&h[16], 4), be(&h[20], 4)};
}

// Walks the JPEG's segments up to the first frame header, which holds the size.
std::optional<std::array<std::int64_t, 2>> jpegSize(std::ifstream& in) {
    in.seekg(0);
    unsigned char soi[2];
    if (!in.read(reinterpret_cast<char*>(soi), 2) || soi[0] != 0xff || soi[1] != 0xd8) return std::nullopt;
    for (;;) {
        int c = in.get();
        if (c != 0xff) return std::nullopt;
        // Any number of 0xff fill bytes may stand before the marker code, so they are skipped
        // until another byte comes.
        while ((c = in.get()) == 0xff) {
        }
        if (c == EOF || c == 0xd9 || c == 0xda) return std::nullopt;  // the end, or the data, before any frame
        if (c == 0x01 || (c >= 0xd0 && c <= 0xd7)) continue;         // markers without a length
        unsigned char len[2];
        if (!in.read(reinterpret_cast<char*>(len), 2)) return std::nullopt;
        const int length = static_cast<int>(be(len, 2));
        if (length < 2) return std::nullopt;
        // The codes 0xc4, 0xc8 and 0xcc lie in the frame range but are not frame headers, so they
        // are stepped over like other segments.
        const bool frameHeader = c >= 0xc0 && c <= 0xcf && c != 0xc4 && c != 0xc8 && c != 0xcc;
        if (frameHeader) {
            unsigned char f[5];
            if (length < 7 || !in.read(reinterpret_cast<char*>(f), 5)) return std::nullopt;
            // After the precision byte f[0] comes the height, then the width, so the two are
            // swapped here into width, height.
            return std::array<std::int64_t, 2>{be(&f[3], 2), be(&f[1], 2)};
        }
        // The length counts its own two bytes, which are already read: a length of 16 leaves 14 to
        // skip.
        in.seekg(length - 2, std::ios::cur);
    }
}

DecodedPicture decodeWithSdlImage(const std::string& file) {
    // The static makes IMG_Init run once, even when several threads decode their first picture at
    // the same moment.
    static const bool imageInit = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & IMG_INIT_PNG) != 0;
    (void)imageInit;
    DecodedPicture out;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        out.error = IMG_GetError();
        return out;
    }
    out.picture.width = loaded->w;
    out.picture.height = loaded->h;
    out.picture.pixels = rgbaRows(loaded);
    SDL_FreeSurface(loaded);
    if (out.picture.pixels.empty()) out.error = "cannot convert its pixels";
    premultiplyAlpha(out.picture.pixels);
    return out;
}

}  // namespace

PictureHeader readPictureHeader(const std::string& file) {
    PictureHeader out;
    std::ifstream in(file, std::ios::binary);
    auto size = pngSize(in);
    if (!size) {
        // A file shorter than 24 bytes leaves the stream in a failed state, in which the JPEG
        // attempt could read nothing.
        in.clear();
        size = jpegSize(in);
    }
    if (!size) {
        out.problem = "not a PNG or JPEG picture";
    } else if (!isAllowedPictureSize((*size)[0], (*size)[1])) {
        out.problem = "too large (" + std::to_string((*size)[0]) + "x" + std::to_string((*size)[1]) +
                      " pixels; at most " + std::to_string(kMaxPictureSide) + " a side and " +
                      std::to_string(kMaxPicturePixels) + " in all)";
    } else {
        out.size = PixelSize{static_cast<int>((*size)[0]), static_cast<int>((*size)[1])};
    }
    return out;
}

DecodedPicture decodePicture(const std::string& file) {
    DecodedPicture out;
    std::string why;
    if (auto prepared = readPreparedPicture(preparedPicturePath(file), file, why)) {
        out.picture = std::move(*prepared);
        return out;
    }
    if (!why.empty()) out.note = "the prepared file is passed over (" + why + ")";
    const PictureHeader header = readPictureHeader(file);
    if (!header.size) {
        out.error = header.problem;
        return out;
    }
    DecodedPicture decoded = decodeWithSdlImage(file);
    // The reason for passing over the prepared file has to be moved across, since the fallback
    // builds a fresh result.
    decoded.note = std::move(out.note);
    return decoded;
}

}  // namespace engine
