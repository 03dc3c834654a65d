/*
 * Builds mip chains and stores them compressed next to the picture they came from, so that loading
 * can skip decoding it. A prepared file is a fixed header followed by one zstd frame holding the
 * levels, largest first. The header records the size and hash of the source picture, and reading
 * refuses a file whose source no longer matches. Writing reports failure by exception; reading
 * returns nothing and gives a reason. The size helpers here define the level layout that both
 * directions and the texture code must agree on.
 */
#include "engine/TextureFile.hpp"

#include <zstd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace engine {

namespace {

constexpr std::array<char, 8> kMagic = {'M', 'G', 'P', 'I', 'C', 'T', '0', '1'};
// The magic, three 32-bit fields and three 64-bit fields: 44 bytes.
constexpr std::size_t kHeaderBytes = 8 + 3 * 4 + 3 * 8;
// Quick to decompress; higher levels make the files smaller but not faster to read.
constexpr int kCompressionLevel = 10;

// The header's values in memory only. The file is written and read field by field, so struct
// padding never reaches it.
struct Header {
    std::uint32_t width = 0, height = 0, levels = 0;
    std::uint64_t sourceBytes = 0, sourceHash = 0, compressedBytes = 0;
};

// Lowest byte first on every machine: 258 is written as 2, 1, 0, 0.
void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}
void put64(std::string& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}
std::uint64_t get(const unsigned char* p, int bytes) {
    std::uint64_t v = 0;
    // Starts at the last byte, the highest: 2, 1, 0, 0 gives 258 again.
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

std::optional<std::string> readWhole(const std::string& path) {
    // Opened at the end so that tellg() gives the size. An empty file yields an empty string, not
    // nullopt.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

// A 64-bit hash of a file's bytes, eight at a time: it only has to tell a changed picture file
// from the one a prepared file was made from.
std::uint64_t contentHash(const std::string& bytes) {
    // The length goes in because the tail is padded with zeros: files differing only in zero bytes
    // at the end could otherwise hash alike.
    std::uint64_t h = 0x9e3779b97f4a7c15ULL ^ bytes.size();
    std::size_t i = 0;
    auto mix = [&h](std::uint64_t w) {
        h = (h ^ w) * 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
    };
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, bytes.data() + i, 8);
        mix(w);
    }
    // The bytes left after the last full word: 11 bytes make one word and a tail of 3.
    std::uint64_t tail = 0;
    for (std::size_t k = 0; i + k < bytes.size(); ++k) tail |= std::uint64_t{static_cast<unsigned char>(bytes[i + k])} << (8 * k);
    mix(tail);
    return h;
}

std::optional<Header> parseHeader(const std::string& file, std::string& why) {
    if (file.size() < kHeaderBytes || !std::equal(kMagic.begin(), kMagic.end(), file.begin())) {
        why = "not a prepared picture";
        return std::nullopt;
    }
    const auto* p = reinterpret_cast<const unsigned char*>(file.data()) + kMagic.size();
    Header h;
    h.width = static_cast<std::uint32_t>(get(p, 4));
    h.height = static_cast<std::uint32_t>(get(p + 4, 4));
    h.levels = static_cast<std::uint32_t>(get(p + 8, 4));
    h.sourceBytes = get(p + 12, 8);
    h.sourceHash = get(p + 20, 8);
    h.compressedBytes = get(p + 28, 8);
    // Checked while the values are still unsigned and widened to 64 bits, before they are cast to
    // int.
    if (h.width < 1 || h.height < 1 || !isAllowedPictureSize(h.width, h.height)) {
        why = "its size " + std::to_string(h.width) + "x" + std::to_string(h.height) + " is out of bounds";
        return std::nullopt;
    }
    if (h.levels < 1 || static_cast<int>(h.levels) > fullMipLevelCount(static_cast<int>(h.width), static_cast<int>(h.height))) {
        why = "it claims " + std::to_string(h.levels) + " mip levels";
        return std::nullopt;
    }
    // The subtraction cannot wrap, as files shorter than the header were turned away above.
    if (h.compressedBytes != file.size() - kHeaderBytes) {
        why = "it is cut short or too long";
        return std::nullopt;
    }
    return h;
}

}  // namespace

// Scales colour by alpha, rounded to nearest: 200 at alpha 128 becomes 100. It must run once only,
// since a second pass would darken translucent pixels again.
void premultiplyAlpha(std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        if (a == 255) continue;
        for (int k = 0; k < 3; ++k) rgba[i + k] = static_cast<std::uint8_t>((rgba[i + k] * a + 127) / 255);
    }
}

bool isAllowedPictureSize(std::int64_t width, std::int64_t height) {
    // The sides are limited before they are multiplied, which keeps the product within 64 bits.
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
           width * height <= kMaxPicturePixels;
}

// Counts halvings of the longer side down to 1: 8x4 has four levels, 8x4, 4x2, 2x1 and 1x1.
int fullMipLevelCount(int width, int height) {
    int levels = 1;
    for (int side = std::max(width, height); side > 1; side >>= 1) ++levels;
    return levels;
}

PixelSize mipLevelSize(int width, int height, int level) {
    // The shorter side reaches 1 first and stays there: 8x2 at level 2 is 2x1, not 2x0.
    return {std::max(1, width >> level), std::max(1, height >> level)};
}

// Total bytes of the first levels, which is also the offset of the level after them. All four
// levels of 8x4 hold 43 pixels, 172 bytes.
std::size_t mipChainBytes(int width, int height, int levels) {
    std::size_t bytes = 0;
    for (int k = 0; k < levels; ++k) {
        const PixelSize s = mipLevelSize(width, height, k);
        bytes += static_cast<std::size_t>(s.width) * s.height * 4;
    }
    return bytes;
}

// Appends each smaller level, averaging 2x2 pixels of the one above. Channels are averaged
// separately, which is right for premultiplied colour; with straight alpha, the colour of
// transparent pixels would bleed in.
std::vector<std::uint8_t> withMipLevels(int width, int height, std::vector<std::uint8_t> level0) {
    const int levels = fullMipLevelCount(width, height);
    // Grown to its full size before any pointer is taken, as a later resize could move the buffer
    // under src and dst.
    level0.resize(mipChainBytes(width, height, levels));
    std::size_t above = 0;
    for (int k = 1; k < levels; ++k) {
        const PixelSize a = mipLevelSize(width, height, k - 1), s = mipLevelSize(width, height, k);
        const std::size_t here = above + static_cast<std::size_t>(a.width) * a.height * 4;
        const std::uint8_t* src = level0.data() + above;
        std::uint8_t* dst = level0.data() + here;
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x) {
                // A side of one pixel (or an odd last one) averages what it has.
                const int x0 = std::min(2 * x, a.width - 1), x1 = std::min(2 * x + 1, a.width - 1);
                const int y0 = std::min(2 * y, a.height - 1), y1 = std::min(2 * y + 1, a.height - 1);
                for (int c = 0; c < 4; ++c) {
                    auto at = [&](int px, int py) { return src[(static_cast<std::size_t>(py) * a.width + px) * 4 + c]; };
                    const unsigned sum = at(x0, y0) + at(x1, y0) + at(x0, y1) + at(x1, y1);
                    // Adding 2 rounds to nearest: a sum of 2 gives 1 rather than 0.
                    dst[(static_cast<std::size_t>(y) * s.width + x) * 4 + c] = static_cast<std::uint8_t>((sum + 2) / 4);
                }
            }
        above = here;
    }
    return level0;
}

std::string preparedPicturePath(const std::string& pictureFile) { return pictureFile + ".tex"; }

void writePreparedPicture(const std::string& preparedFile, const std::string& pictureFile, const PreparedPicture& p) {
    const auto source = readWhole(pictureFile);
    if (!source) throw std::runtime_error("cannot read " + pictureFile);
    if (p.pixels.size() != mipChainBytes(p.width, p.height, p.levels))
        throw std::runtime_error("the pixels of " + preparedFile + " do not fill its levels");
    // The bound is the worst case for this input, so compression cannot run out of room; the
    // string is cut to the real length afterwards.
    std::string packed(ZSTD_compressBound(p.pixels.size()), '\0');
    const std::size_t n = ZSTD_compress(packed.data(), packed.size(), p.pixels.data(), p.pixels.size(), kCompressionLevel);
    if (ZSTD_isError(n)) throw std::runtime_error("cannot compress " + preparedFile + ": " + ZSTD_getErrorName(n));
    packed.resize(n);

    std::string out(kMagic.begin(), kMagic.end());
    put32(out, static_cast<std::uint32_t>(p.width));
    put32(out, static_cast<std::uint32_t>(p.height));
    put32(out, static_cast<std::uint32_t>(p.levels));
    put64(out, source->size());
    put64(out, contentHash(*source));
    put64(out, packed.size());
    out += packed;
    std::ofstream file(preparedFile, std::ios::binary);
    file << out;
    // Closing flushes the buffer, so a full disk shows in the stream state tested next.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + preparedFile);
}

// On failure why gives the reason, or stays empty if the prepared file cannot be opened or read.
std::optional<PreparedPicture> readPreparedPicture(const std::string& preparedFile, const std::string& pictureFile,
                                                   std::string& why) {
    why.clear();
    const auto file = readWhole(preparedFile);
    if (!file) return std::nullopt;  // none: the picture file is read instead, nothing to say
    const auto header = parseHeader(*file, why);
    if (!header) return std::nullopt;
    const auto source = readWhole(pictureFile);
    // The cheap size comparison comes first and spares the hash when it already differs.
    if (!source || source->size() != header->sourceBytes || contentHash(*source) != header->sourceHash) {
        why = "made from another version of the picture";
        return std::nullopt;
    }
    PreparedPicture p;
    p.width = static_cast<int>(header->width);
    p.height = static_cast<int>(header->height);
    p.levels = static_cast<int>(header->levels);
    const std::size_t expected = mipChainBytes(p.width, p.height, p.levels);
    const char* frame = file->data() + kHeaderBytes;
    // The size is checked before the buffer is allocated. If the frame states no size or is
    // invalid, zstd returns huge marker values, which do not match either.
    if (ZSTD_getFrameContentSize(frame, header->compressedBytes) != expected) {
        why = "its pixels do not fill its levels";
        return std::nullopt;
    }
    p.pixels.resize(expected);
    const std::size_t n = ZSTD_decompress(p.pixels.data(), expected, frame, header->compressedBytes);
    // A frame that decodes to fewer bytes than promised is refused too, rather than leaving zeros
    // at the end.
    if (ZSTD_isError(n) || n != expected) {
        why = "its pixels are damaged";
        return std::nullopt;
    }
    return p;
}

}  // namespace engine
