#pragma once
// Prepared pictures: a picture file's pixels made ready for the GPU at build time (premultiplied
// RGBA rows, top row first, with their mip levels when they have any), compressed with zstd.
// Reading one is a fast decompression instead of a PNG decode, and its mip levels cost nothing
// at run time. The asset generator writes one next to every picture it makes ("a.png" ->
// "a.png.tex"); the loader reads it when it was made from the picture file as it is now (the
// file records a hash of the picture file's bytes), and the picture file otherwise.
//
// Layout, little-endian: the 8 bytes "MGPICT01", then width, height and the number of levels
// (u32 each), the picture file's byte count and content hash (u64 each), the compressed size
// (u64), then one zstd frame holding every level, level 0 first.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Pictures larger than this are refused before anything is decoded: each side at most
// kMaxPictureSide pixels and at most kMaxPicturePixels in all (64 MB of RGBA).
constexpr int kMaxPictureSide = 8192;
constexpr std::int64_t kMaxPicturePixels = std::int64_t{4096} * 4096;
bool isAllowedPictureSize(std::int64_t width, std::int64_t height);

// Premultiplies straight RGBA pixels in place (rounded to nearest), as every picture is kept.
void premultiplyAlpha(std::vector<std::uint8_t>& rgba);

struct PixelSize {
    int width = 0, height = 0;
};

// Mip levels as GL counts them: level k is max(1, side >> k) on each side, down to 1x1.
int fullMipLevelCount(int width, int height);
PixelSize mipLevelSize(int width, int height, int level);
// Bytes of levels 0 .. levels-1 together.
std::size_t mipChainBytes(int width, int height, int levels);
// Level 0 followed by every smaller level, each the 2x2 average of the one above (premultiplied
// pixels, so colours do not bleed from transparent texels).
std::vector<std::uint8_t> withMipLevels(int width, int height, std::vector<std::uint8_t> level0);

struct PreparedPicture {
    int width = 0, height = 0;
    int levels = 1;
    std::vector<std::uint8_t> pixels;  // every level, level 0 first
};

// "dir/a.png" -> "dir/a.png.tex".
std::string preparedPicturePath(const std::string& pictureFile);

// Writes the prepared file of `pictureFile` (whose bytes it hashes); throws std::runtime_error
// naming the file.
void writePreparedPicture(const std::string& preparedFile, const std::string& pictureFile, const PreparedPicture& p);

// The prepared file, when it is whole and was made from `pictureFile` as it is now; otherwise
// nothing, with the reason in `why` (empty when there is simply no prepared file).
std::optional<PreparedPicture> readPreparedPicture(const std::string& preparedFile, const std::string& pictureFile,
                                                   std::string& why);

}  // namespace engine
